/*
 * Loads data assets by name from the JSON files of one folder and owns them, so a name that is
 * already loaded is not read again. The outermost Load opens a session; Make creates an asset and
 * reads its fields, while Request only notes the references found on the way. ResolveReferences
 * then loads and assigns those, which may add more, and EnableMade calls OnEnable once the list is
 * done. Problems go through Report, which throws in strict mode; Load then removes what the
 * session had made.
 */
#include "engine/assets/AssetRegistry.h"

#include "engine/assets/AssetTypes.h"
#include "engine/log/Debug.h"

#include <fstream>
#include <sstream>
#include <typeinfo>

namespace engine {

namespace {

// Asset names come from content files, so they must stay file names inside the folder.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        // Where char is signed, bytes of non-ASCII letters are negative and would wrongly count as
        // control characters without the cast.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7f || c == '/' || c == '\\') {
            return false;
        }
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Removed here so that columns reported for the first line count from the real text.
    if (text.starts_with(byteOrderMark)) {
        text.erase(0, byteOrderMark.size());
    }
    return true;
}

// The line and column of the character the parser stopped at; byte counts characters read, from 1.
void LocateByte(std::string_view text, std::size_t byte, int& line, int& column) {
    const std::size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
    line = 1;
    column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

// "syntax error while parsing ..." without the library's prefix and position: the diagnostic has the line.
std::string ParseMessage(const reflect::Json::parse_error& error) {
    std::string_view what = error.what();
    if (const std::size_t bracket = what.find("] "); bracket != std::string_view::npos) {
        what.remove_prefix(bracket + 2);
    }
    if (what.starts_with("parse error at line ")) {
        if (const std::size_t colon = what.find(": "); colon != std::string_view::npos) {
            what.remove_prefix(colon + 2);
        }
    }
    return std::string(what);
}

// Restores the file being read when a nested load is done with another.
class CurrentFile {
public:
    CurrentFile(const std::string*& slot, const std::string& file) : slot_(slot), previous_(slot) {
        // Keeps only the address, so the string must outlive this object.
        slot_ = &file;
    }
    ~CurrentFile() { slot_ = previous_; }
    CurrentFile(const CurrentFile&) = delete;
    CurrentFile& operator=(const CurrentFile&) = delete;

private:
    const std::string*& slot_;
    const std::string* previous_;
};

} // namespace

AssetRegistry::AssetRegistry(std::string folder) : folder_(std::move(folder)) {}

AssetRegistry::~AssetRegistry() = default;

DataAsset* AssetRegistry::Find(std::string_view name) const {
    const auto found = assets_.find(name);
    return found == assets_.end() ? nullptr : found->second.get();
}

void AssetRegistry::Clear() {
    // Destroys the assets, so pointers that Find or Load gave out earlier must not be used
    // afterwards.
    assets_.clear();
}

DataAsset* AssetRegistry::Load(std::string_view name, const reflect::AssetReferenceType& as) {
    // A load made while another runs joins that session: its asset comes back before its
    // references are assigned, and the outer call resolves and enables it.
    if (session_ != nullptr) {
        Outcome outcome = Obtain(name, as);
        // Make has already reported the cause of CannotMake, so a second report is left out here.
        if (outcome.asset == nullptr && outcome.failure != Failure::CannotMake) {
            Report({ContentDiagnostic::Severity::Error, PathOf(name), {}, 0, 0, std::move(outcome.reason)});
        }
        return outcome.asset;
    }
    Session session;
    session_ = &session;
    DataAsset* asset = nullptr;
    try {
        Outcome outcome = Obtain(name, as);
        if (outcome.asset == nullptr && outcome.failure != Failure::CannotMake) {
            Report({ContentDiagnostic::Severity::Error, PathOf(name), {}, 0, 0, std::move(outcome.reason)});
        }
        asset = outcome.asset;
        ResolveReferences();
    } catch (...) {
        // Takes out only the assets of this session, so Find never returns one that was left half
        // read; assets loaded earlier stay.
        for (const std::string& made : session.madeNames) {
            assets_.erase(made);
        }
        session_ = nullptr;
        throw;
    }
    // Cleared before OnEnable runs, so a Load called from there opens its own session and does not
    // add to the list being walked.
    session_ = nullptr;
    EnableMade(session.made);
    return asset;
}

// Gives failures back with a reason and leaves it to the caller to report a missing file or wrong
// type, since the place to name differs between a direct load and a reference.
AssetRegistry::Outcome AssetRegistry::Obtain(std::string_view name, const reflect::AssetReferenceType& as) {
    if (!IsPlainName(name)) {
        return {nullptr, Failure::BadName, "\"" + std::string(name) + "\" is not a plain asset name"};
    }
    if (DataAsset* loaded = Find(name)) {
        if (as.Accepts(*loaded)) {
            return {loaded, Failure::None, {}};
        }
        return {nullptr, Failure::WrongType,
                "asset \"" + std::string(name) + "\" is a " + reflect::ReadableTypeName(typeid(*loaded)) +
                    ", not a " + reflect::ReadableTypeName(as.TargetType())};
    }
    return Make(std::string(name), as);
}

AssetRegistry::Outcome AssetRegistry::Make(const std::string& name, const reflect::AssetReferenceType& as) {
    const std::string path = PathOf(name);
    std::string text;
    if (!ReadWholeFile(path, text)) {
        return {nullptr, Failure::NoFile, "no content file for asset \"" + name + "\""};
    }
    const CurrentFile reading(currentFile_, path);
    const auto report = [&](std::string field, std::string message) {
        Report({ContentDiagnostic::Severity::Error, path, std::move(field), 0, 0, std::move(message)});
    };

    // Stays an empty object when parsing throws, so outside strict mode the asset is still made,
    // with its default values, if a default type exists.
    reflect::Json json = reflect::Json::object();
    try {
        if (auto tooDeep = reflect::JsonNestingProblem(text)) {
            report({}, "the file cannot be read: " + std::move(*tooDeep));
        } else {
            // The last two arguments let the parser throw on errors and skip comments in the file.
            json = reflect::Json::parse(text, nullptr, true, true);
        }
    } catch (const reflect::Json::parse_error& error) {
        ContentDiagnostic diagnostic{ContentDiagnostic::Severity::Error, path, {}, 0, 0, ParseMessage(error)};
        LocateByte(text, error.byte, diagnostic.line, diagnostic.column);
        Report(std::move(diagnostic));
    } catch (const reflect::Json::exception& error) {
        // A number too large for any type, say: the parser names no place for it.
        constexpr std::size_t longest = 300;
        report({}, "the file cannot be read: " + std::string(error.what()).substr(0, longest));
        json = reflect::Json::object();
    }
    if (!json.is_object()) {
        report({}, "expected an object at the top, found " + reflect::DescribeJsonKind(json));
        json = reflect::Json::object();
    }

    const reflect::AssetFactory* factory = nullptr;
    if (const auto type = json.find("$type"); type != json.end()) {
        if (!type->is_string()) {
            report("/$type", "expected an asset type name, found " + reflect::DescribeJsonKind(*type));
        } else if ((factory = AssetTypes::Find(type->get_ref<const std::string&>())) == nullptr) {
            report("/$type", "unknown asset type \"" + type->get<std::string>() + "\"");
        }
        // Removed even when its value was wrong, because it chooses the type and is not a field of
        // the asset.
        json.erase(type);
    }
    // Also reached after a bad "$type": the error has been reported, and the reference's default
    // type is tried instead.
    if (factory == nullptr) {
        factory = as.DefaultFactory();
    }
    if (factory == nullptr) {
        report({}, "the file names no asset type (\"$type\"), and " +
                       reflect::ReadableTypeName(as.TargetType()) + " cannot be made without one");
        return {nullptr, Failure::CannotMake, "asset \"" + name + "\" could not be made"};
    }
    std::unique_ptr<DataAsset> made = factory->create();
    if (!as.Accepts(*made)) {
        report("/$type", "the file makes a " + reflect::ReadableTypeName(*factory->type) + ", not a " +
                             reflect::ReadableTypeName(as.TargetType()));
        return {nullptr, Failure::CannotMake,
                "asset \"" + name + "\" is not a " + reflect::ReadableTypeName(as.TargetType())};
    }

    DataAsset* asset = made.get();
    asset->name = name;
    reflect::AssetFactory::Attach(*asset, *factory);
    assets_.emplace(name, std::move(made));
    // Noted before the fields are read, because ReadJson may report an error and in strict mode
    // throw; Load finds the asset to remove through madeNames.
    session_->made.push_back(asset);
    session_->madeNames.push_back(name);

    reflect::ReadContext context(reflect::KeyMode::Content);
    context.SetResolver(this);
    context.SetReporter([&](const reflect::ReadDiagnostic& problem) {
        const auto severity = problem.severity == reflect::ReadDiagnostic::Severity::Error
                                  ? ContentDiagnostic::Severity::Error
                                  : ContentDiagnostic::Severity::Warning;
        Report({severity, path, problem.pointer, 0, 0, problem.message});
    });
    factory->objectType().ReadJson(factory->address(*asset), json, context);
    // Counts as success even if fields were reported as wrong, as long as Report did not throw.
    return {asset, Failure::None, {}};
}

void AssetRegistry::Request(void* slot, const reflect::AssetReferenceType& type, std::string_view name,
                            reflect::ReadContext& context) {
    // The slot is written only later, in ResolveReferences, so it and the type object must stay in
    // place until then. The file and field are noted now because currentFile_ will have changed by
    // that time.
    session_->references.push_back({slot, &type, std::string(name),
                                    currentFile_ == nullptr ? std::string() : *currentFile_,
                                    context.Pointer()});
}

void AssetRegistry::ResolveReferences() {
    // Loading a referenced asset may add references of its own to the end of the list.
    for (std::size_t i = 0; i < session_->references.size(); ++i) {
        // Copied, since Obtain may grow the vector and move its elements. If A refers to B and B
        // to A, making B appends the reference to A, which is then found as already loaded.
        const PendingReference reference = session_->references[i];
        Outcome outcome = Obtain(reference.name, *reference.type);
        if (outcome.asset == nullptr) {
            // The reference is reported at the field that holds it, in addition to anything Make
            // said about the target file; the slot is left unassigned.
            std::string message = outcome.failure == Failure::NoFile
                                      ? "reference to missing asset \"" + reference.name + "\""
                                      : std::move(outcome.reason);
            Report({ContentDiagnostic::Severity::Error, reference.file, reference.field, 0, 0,
                    std::move(message)});
            continue;
        }
        reference.type->Assign(reference.slot, outcome.asset);
    }
}

void AssetRegistry::EnableMade(const std::vector<DataAsset*>& made) {
    // Runs in the order of making, so an asset is enabled before those it brought in by reference,
    // though their fields are already filled. One that throws is logged and the rest still follow.
    for (DataAsset* asset : made) {
        try {
            asset->OnEnable();
        } catch (const std::exception& exception) {
            Debug::LogException(exception, "OnEnable of asset \"" + asset->name + "\"");
        }
    }
}

void AssetRegistry::Report(ContentDiagnostic diagnostic) {
    // Stored and logged before a possible throw, so the problem is on record in strict mode too.
    // Warnings return early and never throw.
    diagnostics_.push_back(diagnostic);
    const std::string text = diagnostic.ToString();
    if (diagnostic.severity == ContentDiagnostic::Severity::Warning) {
        Debug::LogWarning(text);
        return;
    }
    Debug::LogError(text);
    if (strict_) {
        throw ContentError(std::move(diagnostic));
    }
}

std::string AssetRegistry::PathOf(std::string_view name) const {
    // Does not check the name, as Load also uses it to label the report of a bad one; Obtain
    // checks before a file is opened.
    return folder_ + "/" + std::string(name) + ".json";
}

} // namespace engine
