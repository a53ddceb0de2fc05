#pragma once
#include <QString>
#include <QStringList>
#include <QList>
#include "dialogs/dialogs.h"

using namespace bx::dialogs;

namespace bench {

// Dialogs for figures: nobody is there to answer, so questions get `cevap`
// and messages are only kept.
class SessizDialogs : public bx::dialogs::Dialogs {
public:
    explicit SessizDialogs(bool cevap = false) : m_cevap(cevap) {}
    QStringList gosterilen;
    void uyari(const QString &m, bx::dialogs::UyariTip) override { gosterilen << m; }
    bool sorgu(const QString &) override { return m_cevap; }
    void popup(const QString &, const QString &) override {}
    QString rehber(const bx::dialogs::LookupRequest &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    bool openUrl(const QString &) override { return false; }
    void setClipboard(const QString &) override {}
    QString clipboard() override { return {}; }
    void playAlert() override {}
    void beep() override {}
    void beginWait(const QString &) override {}
    void endWait() override {}
    void systemMessage(const QString &, const QString &) override {}

private:
    bool m_cevap;
};

struct Options {
    int items = 20000;
    int runs = 7;
    QString path; // database file; empty: a cached file per item count
    QStringList words; // search texts (the search figures); empty: their default mix
    // The search figures' replays on the program's own connection instead of one of their own:
    // no side then empties the other's page cache with its log line, as nobody does in the program.
    bool sharedReplay = false;
};

Options parseOptions(const QStringList &args);
// The items of the database measured: --items, or what the file given by --path holds.
int itemsOf(const Options &o, const QString &path);
// The search texts of the search figures: --words, or the default mix.
QStringList searchWords(const Options &o);
double median(QList<double> v);
// A generated demo database for the options, reused between runs of the tool.
QString demoDatabase(const Options &o, double *generateMs = nullptr);
void print(const QString &name, const QStringList &fields);

int generate(const Options &o);
int lookup(const Options &o);
int messaging(const Options &o);

} // namespace bench
