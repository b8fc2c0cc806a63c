#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Describer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
//     as a backup copy under BackupKey() (engine::BackupCopies: one key per copy, by time, a bounded
//     number) before anything can overwrite it; a text that reads only in part is kept the same way,
//     and the values it could give are taken;
//   - a store that cannot be read (as opposed to a text that is missing) is never taken for a new
//     player: the database stays at its defaults and is not saved for the rest of the run;
//   - saved elements that match no item in memory (an item of another version of the content, a
//     damaged id) are kept as they were and written back by every later save, so a save never
//     writes less than was read;
//   - a database whose own content file had errors when it loaded is never saved (its text could
//     lose what the broken content left out); the game says so once and saves again once the
//     content loads cleanly;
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
    // The base key of the backup copies of this database's unreadable stored texts.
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

    // True when this database's content file had errors at its last Load: it is not saved then.
    bool ContentIsBroken() const { return contentBroken; }
    // Drops the saved elements kept from the last read (see the banner), as a replacement of the
    // whole progress does.
    void ForgetKeptValues() { keptValues.clear(); }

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
    void CheckContent();

    std::shared_ptr<PendingSave> saveCoroutine;
    std::vector<engine::reflect::UnreadValue> keptValues;
    bool contentBroken = false;
    bool storeUnread = false;
    bool toldContentBroken = false;
};

} // namespace Zentavo::SaveSystem
