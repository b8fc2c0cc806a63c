/*
 * Turns backend calls into HTTP requests to a Nakama server and their JSON answers into typed
 * results. Send is the single way out: it checks the transport and the session, adds the
 * credentials and posts either the parsed answer or an error to the main-thread queue. Login must
 * come first, because it stores the session token that the other calls send along. The token and
 * user id live in a shared Session that pending answers hold only weakly, so an answer may arrive
 * after the backend is gone.
 */
#include "engine/backend/NakamaBackend.h"

#include "engine/backend/MainThreadQueue.h"
#include "engine/net/HttpClient.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

// Packs three bytes into 24 bits and cuts them into four 6-bit indexes. A rest of one or two bytes
// is padded with '=': "Man" gives "TWFu", "Ma" gives "TWE=" and "M" gives "TQ==".
std::string Base64(std::string_view bytes) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out +=
            {Alphabet[(n >> 18) & 63], Alphabet[(n >> 12) & 63], Alphabet[(n >> 6) & 63], Alphabet[n & 63]};
    }
    // Here i is a multiple of three and zero, one or two bytes are left; with none left neither
    // branch runs.
    if (i + 1 == bytes.size()) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        out += {Alphabet[(n >> 18) & 63], Alphabet[(n >> 12) & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const unsigned n =
            (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += {Alphabet[(n >> 18) & 63], Alphabet[(n >> 12) & 63], Alphabet[(n >> 6) & 63], '='};
    }
    return out;
}

// Keeps letters, digits and - _ . ~ and writes every other byte as % and two hex digits, so "a
// b&c" becomes "a%20b%26c". UTF-8 text is encoded byte by byte.
std::string UrlEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Without the cast a byte above 127 could be negative, which is undefined for isalnum and
        // a bad index into Hex.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += {'%', Hex[byte >> 4], Hex[byte & 15]};
        }
    }
    return out;
}

// A member of that type, or nullptr.
const Json* Member(const Json& object, const char* name, Json::value_t type) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(name);
    return found != object.end() && found->type() == type ? &*found : nullptr;
}

// A member that is missing, null or of another type gives the fallback, so odd server answers do
// not throw here.
std::string StringOr(const Json& object, const char* name, std::string fallback = {}) {
    const Json* member = Member(object, name, Json::value_t::string);
    return member != nullptr ? member->get<std::string>() : fallback;
}

// The text of a storage object's value {"value": text}; nullopt when it has another shape.
std::optional<std::string> StoredText(const Json& object) {
    const Json* value = Member(object, "value", Json::value_t::string);
    if (value == nullptr) {
        return std::nullopt;
    }
    // The value is itself JSON text and needs a second parse: {"value": "{\"value\":\"abc\"}"}
    // yields abc. With exceptions off, bad text gives a discarded value, which Member rejects
    // because it is not an object.
    const Json inner = Json::parse(value->get<std::string>(), nullptr, false);
    const Json* text = Member(inner, "value", Json::value_t::string);
    return text != nullptr ? std::optional<std::string>(text->get<std::string>()) : std::nullopt;
}

// "2026-12-30T15:52:30.123456Z" and the like become "2026-12-30T15:52:30Z".
std::string WholeSeconds(const std::string& time) {
    // The first 19 characters run from the year to the seconds. Shorter text, including an empty
    // one, is returned unchanged.
    if (time.size() >= 19) {
        return time.substr(0, 19) + "Z";
    }
    return time;
}

// Replaces an empty callback with one that does nothing, so the answer handlers can call it
// without a check. It does not limit how often the callback runs.
template <class T> BackendClient::Callback<T> Once(BackendClient::Callback<T> callback) {
    return callback ? std::move(callback) : [](const BackendResult<T>&) {};
}

} // namespace

NakamaBackend::NakamaBackend(NakamaSettings s)
    : settings(std::move(s)), session(std::make_shared<Session>()) {}

bool NakamaBackend::IsLoopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1" || host == "[::1]";
}

// Each label has its own collection: "" reads title_data and "beta" reads title_data_beta.
std::string NakamaBackend::TitleDataCollection(const std::string& label) {
    return label.empty() ? std::string("title_data") : "title_data_" + label;
}

std::string NakamaBackend::BaseUrl() const {
    const bool ipv6 = settings.host.find(':') != std::string::npos && settings.host.front() != '[';
    const std::string host = ipv6 ? "[" + settings.host + "]" : settings.host;
    return std::string(settings.useTls ? "https://" : "http://") + host + ":" + std::to_string(settings.port);
}

// Both outcomes go through the main-thread queue, even errors found before anything is sent, so
// callers can rely on their handlers not running inside this call.
void NakamaBackend::Send(const std::string& method, const std::string& pathAndQuery, std::string body,
                         bool serverKeyAuth, Reply onReply, Failure onFailure) {
    auto fail = [onFailure](int code, std::string message) {
        MainThreadQueue::Post(
            [onFailure, error = BackendError{code, std::move(message)}] { onFailure(error); });
    };
    // Checked before the request is built, so neither the server key nor a token travels
    // unencrypted to another machine.
    if (!settings.useTls && !IsLoopbackHost(settings.host)) {
        return fail(0, "the game server must be reached over https (plain http only to this machine)");
    }
    // Only the login request, which uses the server key, may go out without a token, since it is
    // the one that obtains it.
    if (!serverKeyAuth && session->token.empty()) {
        return fail(401, "not logged in to the game server");
    }
    HttpRequest request;
    request.url = BaseUrl() + pathAndQuery;
    request.method = method;
    request.body = std::move(body);
    request.timeoutMilliseconds = settings.timeoutMilliseconds;
    request.maxResponseBytes = settings.maxResponseBytes;
    request.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}};
    // Basic authentication encodes "user:password"; the server key is the user and the password is
    // empty, hence the trailing colon.
    request.headers.emplace_back("Authorization", serverKeyAuth ? "Basic " + Base64(settings.serverKey + ":")
                                                                : "Bearer " + session->token);
    const auto operation = HttpClient::Send(request);
    // The request can outlast the backend, so the completion handler reaches the session through
    // this weak pointer and does not touch the backend itself.
    const std::weak_ptr<Session> alive = session;
    operation->AddCompleted([operation, alive, onReply, fail](AsyncOperation&) {
        const HttpResponse& response = operation->response;
        if (!response.ok()) {
            // Clearing the token makes later calls fail at the login check above without a
            // request, until a new login succeeds. A refused login request clears it as well.
            if (response.status == 401) {
                if (auto live = alive.lock()) {
                    live->token.clear();
                }
                return fail(401, "the game server refused the session (401)");
            }
            const std::string what =
                response.timedOut ? "the game server did not answer in time"
                                  : "the game server could not be reached or refused: " + operation->error();
            return fail(static_cast<int>(response.status), what);
        }
        Json parsed = Json::parse(response.body, nullptr, false);
        // An empty body, broken JSON and a bare array or number all end here, so reply handlers
        // can count on an object. The error carries the HTTP status, so its code may be a success
        // status such as 200.
        if (parsed.is_discarded() || !parsed.is_object()) {
            return fail(static_cast<int>(response.status), "the game server's answer is not a JSON object");
        }
        MainThreadQueue::Post([onReply, parsed = std::move(parsed)] { onReply(parsed); });
    });
}

// Takes two requests in turn: the first trades the device id for a token, the second uses that
// token to fetch the user id. The callback reports success only after both.
void NakamaBackend::LoginWithDeviceId(const DeviceLogin& login, Callback<LoginResult> callback) {
    callback = Once(std::move(callback));
    const Json body = {{"id", login.deviceId}};
    const std::string path =
        std::string("/v2/account/authenticate/device?create=") + (login.createAccount ? "true" : "false");
    const std::weak_ptr<Session> alive = session;
    auto failed = [callback](const BackendError& e) {
        callback(BackendResult<LoginResult>::Failure(e.code, e.message));
    };
    Send(
        "POST", path, body.dump(), true,
        [this, alive, callback, failed](const Json& answer) {
            const std::string token = StringOr(answer, "token");
            if (token.empty()) {
                return failed({0, "the game server's login answer holds no session token"});
            }
            // The lock also guards the use of this for the second request: when the backend is
            // gone, the login ends here without calling back.
            auto live = alive.lock();
            if (!live) {
                return;
            }
            // Must be stored before the nested Send, which refuses to run without a token and puts
            // it in the Authorization header.
            live->token = token;
            const Json* created = Member(answer, "created", Json::value_t::boolean);
            // An answer without the created flag counts as an existing account.
            const bool isNew = created != nullptr && created->get<bool>();
            // The user id comes with the account.
            Send(
                "GET", "/v2/account", {}, false,
                [alive, callback, failed, isNew](const Json& account) {
                    const Json* user = Member(account, "user", Json::value_t::object);
                    const std::string id = user != nullptr ? StringOr(*user, "id") : std::string{};
                    auto live = alive.lock();
                    // The token is taken back when no user id came, so a half-finished login
                    // leaves no usable session. A backend destroyed in the meantime reports the
                    // same failure.
                    if (id.empty() || !live) {
                        if (live) {
                            live->token.clear();
                        }
                        return failed({0, "the game server's account answer holds no user id"});
                    }
                    live->userId = id;
                    callback(BackendResult<LoginResult>::Success({id, isNew}));
                },
                [alive, failed](const BackendError& e) {
                    // A failed account request, even a mere timeout, undoes the login, and the
                    // player has to start again from the device id.
                    if (auto live = alive.lock()) {
                        live->token.clear();
                    }
                    failed(e);
                });
        },
        failed);
}

// Reads the account of the logged-in session, so only the player's own profile can be found. An
// empty playerId means that player, and any other id is answered with a 404 made here.
void NakamaBackend::GetPlayerProfile(const std::string& playerId, Callback<PlayerProfile> callback) {
    callback = Once(std::move(callback));
    Send(
        "GET", "/v2/account", {}, false,
        [callback, playerId](const Json& account) {
            const Json* user = Member(account, "user", Json::value_t::object);
            if (user == nullptr || StringOr(*user, "id").empty()) {
                return callback(BackendResult<PlayerProfile>::Failure(0, "the account answer holds no user"));
            }
            const std::string id = StringOr(*user, "id");
            if (!playerId.empty() && id != playerId) {
                return callback(BackendResult<PlayerProfile>::Failure(404, "no such player"));
            }
            callback(BackendResult<PlayerProfile>::Success({id, StringOr(*user, "display_name")}));
        },
        [callback](const BackendError& e) {
            callback(BackendResult<PlayerProfile>::Failure(e.code, e.message));
        });
}

void NakamaBackend::UpdateDisplayName(const std::string& displayName, Callback<std::string> callback) {
    callback = Once(std::move(callback));
    const Json body = {{"display_name", displayName}};
    // The result is the name that was sent; the answer's content is not looked at beyond being a
    // JSON object.
    Send(
        "PUT", "/v2/account", body.dump(), false,
        [callback, displayName](const Json&) { callback(BackendResult<std::string>::Success(displayName)); },
        [callback](const BackendError& e) {
            callback(BackendResult<std::string>::Failure(e.code, e.message));
        });
}

void NakamaBackend::GetInventory(Callback<VirtualCurrencyInventory> callback) {
    callback = Once(std::move(callback));
    Send(
        "GET", "/v2/account", {}, false,
        [callback](const Json& account) {
            VirtualCurrencyInventory inventory;
            // The wallet arrives as JSON text inside a string, so it is parsed again. An account
            // without one falls back to "{}" and succeeds with an empty inventory.
            const Json wallet = Json::parse(StringOr(account, "wallet", "{}"), nullptr, false);
            if (!wallet.is_object()) {
                return callback(
                    BackendResult<VirtualCurrencyInventory>::Failure(0, "the wallet is not a JSON object"));
            }
            for (const auto& [code, balance] : wallet.items()) {
                // Balances that are not whole numbers are left out rather than failing the call:
                // {"GO": 5, "XP": 2.5} keeps only GO.
                if (balance.is_number_integer()) {
                    inventory.balances[code] = balance.get<long long>();
                }
            }
            callback(BackendResult<VirtualCurrencyInventory>::Success(std::move(inventory)));
        },
        [callback](const BackendError& e) {
            callback(BackendResult<VirtualCurrencyInventory>::Failure(e.code, e.message));
        });
}

void NakamaBackend::UpdatePlayerData(std::map<std::string, std::string> records,
                                     Callback<BackendDone> callback) {
    callback = Once(std::move(callback));
    // Each text is wrapped as {"value": text} and dumped to a string, the form that StoredText
    // unwraps on reading. The two must change together, or existing saves can no longer be read.
    Json objects = Json::array();
    for (const auto& [key, text] : records) {
        // Owner read (1) and owner write (1): nobody else sees a player's save.
        objects.push_back({{"collection", PlayerDataCollection},
                           {"key", key},
                           {"value", Json{{"value", text}}.dump()},
                           {"permission_read", 1},
                           {"permission_write", 1}});
    }
    const Json body = {{"objects", objects}};
    const std::size_t count = records.size();
    Send(
        "PUT", "/v2/storage", body.dump(), false,
        [callback, count](const Json& answer) {
            const Json* acks = Member(answer, "acks", Json::value_t::array);
            // One acknowledgement is expected per record, so three records with two acks are a
            // failure. An empty map is sent too and needs an empty acks array to succeed.
            if (acks == nullptr || acks->size() != count) {
                return callback(
                    BackendResult<BackendDone>::Failure(0, "the game server did not confirm every write"));
            }
            callback(BackendResult<BackendDone>::Success({}));
        },
        [callback](const BackendError& e) {
            callback(BackendResult<BackendDone>::Failure(e.code, e.message));
        });
}

void NakamaBackend::GetPlayerData(const std::string& playerId, Callback<PlayerData> callback) {
    callback = Once(std::move(callback));
    // The id is encoded because it stands in the query, where a raw & or # would cut it short.
    const std::string path =
        std::string("/v2/storage/") + PlayerDataCollection + "?user_id=" + UrlEncode(playerId) + "&limit=100";
    Send(
        "GET", path, {}, false,
        [callback](const Json& answer) {
            PlayerData data;
            const auto found = answer.find("objects");
            // A missing list means a player without records and gives an empty success; a list of
            // another type is an error.
            if (found != answer.end() && !found->is_array()) {
                return callback(BackendResult<PlayerData>::Failure(0, "the storage answer is malformed"));
            }
            if (found != answer.end()) {
                for (const Json& object : *found) {
                    const std::string key = StringOr(object, "key");
                    const std::optional<std::string> text = StoredText(object);
                    // One bad record fails the whole call, so a caller never mistakes a partial
                    // save for a complete one.
                    if (key.empty() || !text) {
                        return callback(
                            BackendResult<PlayerData>::Failure(0, "a stored record is malformed"));
                    }
                    data[key] = PlayerDataRecord{*text, WholeSeconds(StringOr(object, "update_time"))};
                }
            }
            callback(BackendResult<PlayerData>::Success(std::move(data)));
        },
        [callback](const BackendError& e) {
            callback(BackendResult<PlayerData>::Failure(e.code, e.message));
        });
}

void NakamaBackend::GetTitleData(std::vector<std::string> keys, std::string label,
                                 Callback<TitleData> callback) {
    callback = Once(std::move(callback));
    // Names every wanted object by collection, key and owner. The owner is the fixed system user
    // rather than the logged-in player, so all players read the same title data.
    Json ids = Json::array();
    for (const std::string& key : keys) {
        ids.push_back({{"collection", TitleDataCollection(label)}, {"key", key}, {"user_id", SystemUserId}});
    }
    const Json body = {{"object_ids", ids}};
    Send(
        "POST", "/v2/storage", body.dump(), false,
        [callback](const Json& answer) {
            TitleData data;
            const auto found = answer.find("objects");
            if (found != answer.end() && !found->is_array()) {
                return callback(BackendResult<TitleData>::Failure(0, "the storage answer is malformed"));
            }
            // Only objects that the server returned end up in the result. A key it did not return
            // is simply absent and causes no error, so callers must check for it.
            if (found != answer.end()) {
                for (const Json& object : *found) {
                    const std::optional<std::string> text = StoredText(object);
                    if (!text) {
                        return callback(
                            BackendResult<TitleData>::Failure(0, "a title data object is malformed"));
                    }
                    data[StringOr(object, "key")] = *text;
                }
            }
            callback(BackendResult<TitleData>::Success(std::move(data)));
        },
        [callback](const BackendError& e) {
            callback(BackendResult<TitleData>::Failure(e.code, e.message));
        });
}

} // namespace engine
