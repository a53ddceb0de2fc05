#pragma once
// The record under edit on a record screen (the screen's qryKayit): the logic
// owns it, the screen's buttons follow its state.
#include <functional>

namespace bx::dialogs {

enum class RecordState {
    Inactive,
    Browse,
    Edit,
    Insert
};

class RecordSource {
public:
    virtual ~RecordSource() = default;
    virtual RecordState state() const = 0;
    // True when browsing stands on an existing record.
    virtual bool hasRecord() const = 0;
    virtual void append() = 0; // "Kayıt Ekle"
    virtual void post() = 0;   // "Kaydet"
    virtual void remove() = 0; // "Kayıt Sil"
    virtual void cancel() = 0; // "Vazgeç"
    // Called by the source after every change of state or record.
    std::function<void()> stateChanged;

protected:
    void notify()
    {
        if (stateChanged) stateChanged();
    }
};

// Which record buttons are enabled.
struct RecordButtons {
    bool ekle = false;
    bool kaydet = false;
    bool sil = false;
    bool vazgec = false;
    bool operator==(const RecordButtons &) const = default;
};

inline RecordButtons recordButtons(RecordState s, bool hasRecord)
{
    switch (s) {
    case RecordState::Inactive: return {};
    case RecordState::Edit:
    case RecordState::Insert: return {false, true, false, true};
    case RecordState::Browse: return {true, false, hasRecord, false};
    }
    return {};
}

} // namespace bx::dialogs
