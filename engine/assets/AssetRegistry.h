#pragma once

#include "engine/assets/ContentError.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Owns the data assets loaded from one folder of content files, one object per asset name, at a
// stable address until the registry is cleared. Loading an asset reads <folder>/<Name>.json into a
// new object of the type the file names ("$type") or the caller asks for, then resolves the names
// of the assets it references, loading those too, and finally calls OnEnable of every asset the load
// made. References may form cycles: an asset is registered before its content is read.
//
// A file that does not parse, or a field of the wrong kind, is reported with the file and the line or
// field, and the asset keeps its defaults for what could not be read; unknown fields are warnings.
// In strict mode the first error throws ContentError instead, and nothing the failed load made stays.
// Every problem goes to the log and to Diagnostics().
class AssetRegistry : private reflect::ReferenceResolver {
public:
    explicit AssetRegistry(std::string folder);
    ~AssetRegistry() override;
    AssetRegistry(const AssetRegistry&) = delete;
    AssetRegistry& operator=(const AssetRegistry&) = delete;

    const std::string& folder() const { return folder_; }
    bool IsStrict() const { return strict_; }
    void SetStrict(bool strict) { strict_ = strict; }

    // The asset of that name as a T, loading it on first use; nullptr (after a report) when there is
    // no such file, the name is not a plain file name, or the asset is not a T.
    template <class T> T* Load(std::string_view name) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        return dynamic_cast<T*>(
            Load(name, static_cast<const reflect::AssetReferenceType&>(reflect::TypeOf<T*>())));
    }
    DataAsset* Load(std::string_view name, const reflect::AssetReferenceType& as);

    // An asset already loaded, or nullptr.
    DataAsset* Find(std::string_view name) const;
    // Drops every asset. Pointers to them dangle afterwards: for tests and tools only.
    void Clear();

    const std::vector<ContentDiagnostic>& Diagnostics() const { return diagnostics_; }
    void ClearDiagnostics() { diagnostics_.clear(); }

private:
    enum class Failure { None, BadName, NoFile, WrongType, CannotMake };

    struct PendingReference {
        void* slot;
        const reflect::AssetReferenceType* type;
        std::string name;
        std::string file;
        std::string field;
    };

    struct Session {
        std::vector<DataAsset*> made;
        std::vector<std::string> madeNames;
        std::vector<PendingReference> references;
    };

    void Request(void* slot, const reflect::AssetReferenceType& type, std::string_view name,
                 reflect::ReadContext& context) override;

    struct Outcome {
        DataAsset* asset;
        Failure failure;
        std::string reason;
    };

    Outcome Obtain(std::string_view name, const reflect::AssetReferenceType& as);
    Outcome Make(const std::string& name, const reflect::AssetReferenceType& as);
    void ResolveReferences();
    void EnableMade(const std::vector<DataAsset*>& made);
    void Report(ContentDiagnostic diagnostic);
    std::string PathOf(std::string_view name) const;

    std::string folder_;
    bool strict_ = false;
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> assets_;
    std::vector<ContentDiagnostic> diagnostics_;
    Session* session_ = nullptr;
    const std::string* currentFile_ = nullptr;
};

} // namespace engine
