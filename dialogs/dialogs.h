#pragma once
// The one road from logic to the user. ui/ implements it with widgets;
// tests use ScriptedDialogs (tests/support), which records every text.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QList>
#include <functional>
#include "db/rowset.h"

namespace bx::dialogs {

struct ListDef;

// Warning dialog kinds.
enum class UyariTip {
    Olumlu = 0,
    Dikkat = 1,
    Uyari = 2
};

// What a lookup dialog needs to show: a filled definition and the statement to run.
struct LookupRequest {
    QString caption; // window caption
    QString kind;    // lookup kind name, for tests and logs
    const ListDef *list = nullptr;
    QVariant context;   // free use by the caller (e.g. the TRehber)
    QString keyField;   // column whose value of the chosen row is returned
    QString focusField; // search field that gets the focus (exact name); none when no column matches
    int width = 0;      // dialog width in pixels; 0 keeps the design width
    // Runs one search: one text per column of `list`, in column order (empty:
    // no condition). Raises util::Error on a database error.
    std::function<db::RowSetPtr(const QStringList &texts)> search;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Warning dialog of the given kind.
    virtual void uyari(const QString &message, UyariTip kind) = 0;
    // Confirmation dialog: true only for "Evet".
    virtual bool sorgu(const QString &question) = 0;
    // Fading desktop popup.
    virtual void popup(const QString &message, const QString &count) = 0;
    // Lookup dialog; returns the chosen key, empty when cancelled.
    virtual QString rehber(const LookupRequest &request) = 0;
    // Save / open file dialogs; empty when cancelled. filter in Qt form ("Excel (*.xls)").
    virtual QString saveFileName(const QString &caption, const QString &filter, const QString &suggested = {}) = 0;
    virtual QString openFileName(const QString &caption, const QString &filter) = 0;
    // Opens an address with the system's opener; only http/https reach it.
    virtual bool openUrl(const QString &url) = 0;
    virtual void setClipboard(const QString &text) = 0;
    virtual QString clipboard() = 0;
    // Alert sound (asynchronous) and beep.
    virtual void playAlert() = 0;
    virtual void beep() = 0;
    // Waiting indicator for long work; nested calls are counted.
    virtual void beginWait(const QString &text = {}) = 0;
    virtual void endWait() = 0;
    // The system's own message box (used where the program's dialogs cannot be).
    virtual void systemMessage(const QString &caption, const QString &text) = 0;
};

// RAII waiting indicator.
class WaitScope {
public:
    explicit WaitScope(Dialogs &d, const QString &text = {}) : d_(d) { d_.beginWait(text); }
    ~WaitScope() { d_.endWait(); }
    WaitScope(const WaitScope &) = delete;
    WaitScope &operator=(const WaitScope &) = delete;

private:
    Dialogs &d_;
};

// True when the address may be handed to a browser or the system's opener.
bool isWebAddress(const QString &url);

} // namespace bx::dialogs
