#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Describer.h"

#include <memory>
#include <string>
#include <string_view>

// Saved databases: the data assets that hold the player's progress and keep it in the device
// key-value storage (engine::PlayerPrefs), one compact JSON text per database under its SaveKey.
//
// Rules of use:
//   - code that changed something asks for a save: SaveAtEndOfTheFrame as a rule (any number of
//     requests in one frame make one write, of the state at the end of that frame), SaveInstant where
//     the write must happen now;
//   - Load fills the database in place from its stored text (after a reset when setToDefaultOnLoad is
//     set); a missing or empty text leaves it as it is, which is how a new player starts;
//   - a stored text that cannot be read leaves the database at its defaults and is kept, unchanged,
//     under BackupKey() before anything can overwrite it; a text that reads only in part is kept the
//     same way, and the values it could give are taken;
//   - a save waiting for the end of the frame is written anyway when the routine runner goes away
//     before then (an engine reset, the reload of the game in place), and FlushPendingSaves writes
//     every waiting save at once for an orderly shutdown.
// Main thread only.

namespace Zentavo::SaveSystem {

// The base of every saved database; see the banner above.
class SaveableDatabaseRootOnly_Base : public engine::DataAsset {
public:
    static constexpr std::string_view BackupKeySuffix = ".corrupt";

    SaveableDatabaseRootOnly_Base() = default;
    ~SaveableDatabaseRootOnly_Base() override;
    // A database is one object that the whole game shares; copies are made through Instantiate.
    SaveableDatabaseRootOnly_Base(const SaveableDatabaseRootOnly_Base&) = delete;
    SaveableDatabaseRootOnly_Base& operator=(const SaveableDatabaseRootOnly_Base&) = delete;

    const std::string& Save_Key() const { return SaveKey; }
    void SetSaveKey(std::string key) { SaveKey = std::move(key); }
    bool SetToDefaultOnLoad() const { return setToDefaultOnLoad; }
    void SetSetToDefaultOnLoad(bool reset) { setToDefaultOnLoad = reset; }
    // Where an unreadable stored text of this database is kept.
    std::string BackupKey() const { return SaveKey + std::string(BackupKeySuffix); }

    // This database as compact JSON. Throws SaveFormatError when it cannot be written.
    virtual std::string SaveDataString() const;
    // Writes SaveDataString under SaveKey now; false (logged, nothing stored) when it cannot.
    bool SaveInstant();
    // Writes the given text under SaveKey now, unchanged.
    bool SaveInstant(std::string_view json);
    // One write of this database at the end of the current frame.
    void SaveAtEndOfTheFrame();
    bool HasPendingSave() const;

    // False when the stored text could not be read in full (see the banner).
    virtual bool Load();
    // The same with the given text in place of the stored one; nothing is kept under the backup key.
    virtual bool Load(std::string_view json);
    virtual void SetToDefaultValues() {}

    // Writes every save that waits for the end of the frame, in the order they were asked for.
    static void FlushPendingSaves();

    static void Describe(engine::reflect::Describer<SaveableDatabaseRootOnly_Base>& d);

protected:
    std::string SaveKey;
    bool setToDefaultOnLoad = false;

private:
    struct PendingSave;

    static engine::Routine WriteAtEndOfFrame(std::shared_ptr<PendingSave> pending);
    bool LoadText(std::string_view text, bool fromStorage);

    std::shared_ptr<PendingSave> saveCoroutine;
};

} // namespace Zentavo::SaveSystem
