/*
 * Imitates a game backend in memory, so client code can log in, edit an account and store objects
 * without a real service. Handle receives one parsed request at a time, matches method and target,
 * and returns the complete HTTP answer as text. Logging in yields a token that contains the user
 * id, and UserOf recovers the id from it on later calls, so no session table is needed. The maps
 * hold the state between requests, and an instance must outlive the server whose handler refers to
 * it.
 */
#pragma once

#include "engine/net/LoopbackHttpServer.h"
#include "engine/net/LoopbackRoutingServer.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <string>

namespace enginetest {

// The state of a small game server that answers as Nakama's documented REST endpoints do: device
// authentication (server key "server-key" as basic credentials), the account with its display
// name and wallet, storage writes, reads by id and listings of a player's collection. Hand Handle
// to a LoopbackRoutingServer.
struct LoopbackNakamaServer {
    using Json = nlohmann::json;
    // "Basic " + Base64("server-key:")
    static constexpr const char* BasicAuth = "Authorization: Basic c2VydmVyLWtleTo=";

    // Handle runs on the server's thread and holds this for the whole request. A test that reads
    // or fills the maps while the server is running needs to lock it too.
    std::mutex mutex;
    std::map<std::string, std::string> userOfDevice;
    std::map<std::string, std::string> displayName;
    std::map<std::string, Json> objects; // collection/user/key -> storage object

    std::string Handle(const LoopbackRequest& request) {
        const std::lock_guard lock(mutex);
        // Just the start of the target is compared, so a query string after the path does not
        // prevent the match. Login is handled before the token check because it uses the server
        // key.
        if (request.method == "POST" && request.target.rfind("/v2/account/authenticate/device", 0) == 0) {
            if (request.headers.find(BasicAuth) == std::string::npos) {
                return Answer(401, R"({"error":"Server key invalid","code":16})");
            }
            const Json body = Json::parse(request.body);
            const std::string device = body.at("id");
            // This must be worked out before the insertion below, after which the device would
            // always be found.
            const bool created = !userOfDevice.count(device);
            if (created) {
                // C++17 evaluates the right side of an assignment first, so size() does not yet
                // count the new device: the first becomes user-1, the second user-2. A known
                // device keeps its id.
                userOfDevice[device] = "user-" + std::to_string(userOfDevice.size() + 1);
            }
            return Answer(200, Json{{"created", created}, {"token", "tok-" + userOfDevice[device]}}.dump());
        }
        // The branches below all act for the user named in the token.
        const std::string user = UserOf(request);
        if (user.empty()) {
            return Answer(401, R"({"error":"Auth token invalid","code":16})");
        }
        if (request.target == "/v2/account" && request.method == "GET") {
            // Looking up a name that was never set inserts an empty one, so the field is present
            // in the answer either way. The wallet is a string that itself contains JSON, not a
            // nested object.
            const Json account = {{"user", {{"id", user}, {"display_name", displayName[user]}}},
                                  {"wallet", R"({"FU":5})"}};
            return Answer(200, account.dump());
        }
        if (request.target == "/v2/account" && request.method == "PUT") {
            displayName[user] = Json::parse(request.body).at("display_name");
            return Answer(200, "{}");
        }
        if (request.target == "/v2/storage" && request.method == "PUT") {
            Json acks = Json::array();
            const Json body = Json::parse(request.body);
            // Taken by value because the owner and time are added before storing. The owner comes
            // from the token, so an object is filed under the caller whatever the body says.
            // Writing the same collection and key again replaces the earlier object.
            for (Json object : body.at("objects")) {
                object["user_id"] = user;
                // A fixed time keeps answers repeatable from run to run.
                object["update_time"] = "2026-12-30T15:52:30.123456Z";
                objects[object.at("collection").get<std::string>() + "/" + user + "/" +
                        object.at("key").get<std::string>()] = object;
                acks.push_back(
                    {{"collection", object["collection"]}, {"key", object["key"]}, {"version", "v1"}});
            }
            return Answer(200, Json{{"acks", acks}}.dump());
        }
        if (request.target == "/v2/storage" && request.method == "POST") {
            Json found = Json::array();
            const Json body = Json::parse(request.body);
            for (const Json& id : body.at("object_ids")) {
                // Unlike writes, reads take the owner from the request, so one player can fetch
                // another's objects. An id that is not stored is left out of the answer and causes
                // no error.
                const std::string path = id.at("collection").get<std::string>() + "/" +
                                         id.at("user_id").get<std::string>() + "/" +
                                         id.at("key").get<std::string>();
                if (objects.count(path)) {
                    found.push_back(objects[path]);
                }
            }
            return Answer(200, Json{{"objects", found}}.dump());
        }
        if (request.target.rfind("/v2/storage/player_data?user_id=", 0) == 0 && request.method == "GET") {
            Json found = Json::array();
            for (const auto& [path, object] : objects) {
                // The owner again comes from the token, and the user_id in the query is not looked
                // at. The closing slash matters: without it, user-1 would also list the objects of
                // user-10.
                if (path.rfind("player_data/" + user + "/", 0) == 0) {
                    found.push_back(object);
                }
            }
            return Answer(200, Json{{"objects", found}, {"cursor", ""}}.dump());
        }
        // A known path with an unexpected method ends up here as well.
        return Answer(404, R"({"error":"Not found","code":5})");
    }

    // Turns "tok-user-2" back into "user-2" and gives an empty string when there is no such
    // header. It takes no lock, since Handle already holds the mutex, which is not recursive.
    std::string UserOf(const LoopbackRequest& request) const {
        const std::size_t at = request.headers.find("Authorization: Bearer tok-");
        if (at == std::string::npos) {
            return {};
        }
        const std::size_t start = at + std::string("Authorization: Bearer tok-").size();
        // If this is the last header, no line end follows it and find returns npos. The count is
        // then huge, and substr cuts it to the end of the text.
        return request.headers.substr(start, request.headers.find("\r\n", start) - start);
    }
};

} // namespace enginetest
