#pragma once
// Dialogs for tests: records every text shown and answers from a script.
#include "dialogs/dialogs.h"
#include <QQueue>
#include <QStringList>

namespace bx::test {

class ScriptedDialogs : public dialogs::Dialogs {
public:
    struct Shown {
        QString kind; // "uyari", "sorgu", "popup", "rehber", "save", "open", "url", "system"
        QString text;
        int code = -1; // warning kind for "uyari"
    };

    // Scripted answers, consumed in order; when empty the defaults below apply.
    QQueue<bool> answers;      // sorgu
    QQueue<QString> lookups;   // rehber
    QQueue<QString> fileNames; // saveFileName / openFileName
    bool defaultAnswer = false;
    bool openUrlResult = true;

    QList<Shown> shown;
    QStringList openedUrls;
    QList<dialogs::LookupRequest> lookupRequests;
    bool searchLookups = false;          // run each lookup's empty search while it is open
    QList<db::RowSetPtr> lookupRows;     // its rows
    QString clipboardText;
    int alerts = 0;
    int beeps = 0;
    int waitDepth = 0;
    int maxWaitDepth = 0;

    void uyari(const QString &message, int kind) override { shown.append({"uyari", message, kind}); }
    bool sorgu(const QString &question) override
    {
        shown.append({"sorgu", question, -1});
        return answers.isEmpty() ? defaultAnswer : answers.dequeue();
    }
    void popup(const QString &message, const QString &count) override
    {
        shown.append({"popup", QStringLiteral("%1 (%2)").arg(message, count), -1});
    }
    QString rehber(const dialogs::LookupRequest &request) override
    {
        lookupRequests.append(request);
        // A request's search lives only as long as its lookup: run it here when asked for.
        if (searchLookups) lookupRows.append(request.search({}));
        shown.append({"rehber", request.caption, -1});
        return lookups.isEmpty() ? QString() : lookups.dequeue();
    }
    QString saveFileName(const QString &caption, const QString &filter, const QString &) override
    {
        shown.append({"save", caption + QLatin1Char('|') + filter, -1});
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString openFileName(const QString &caption, const QString &filter) override
    {
        shown.append({"open", caption + QLatin1Char('|') + filter, -1});
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    bool openUrl(const QString &url) override
    {
        shown.append({"url", url, -1});
        if (!dialogs::isWebAddress(url))
            return false;
        openedUrls.append(url);
        return openUrlResult;
    }
    void setClipboard(const QString &text) override { clipboardText = text; }
    QString clipboard() override { return clipboardText; }
    void playAlert() override { ++alerts; }
    void beep() override { ++beeps; }
    void beginWait(const QString &) override { maxWaitDepth = qMax(maxWaitDepth, ++waitDepth); }
    void endWait() override { --waitDepth; }
    void systemMessage(const QString &caption, const QString &text) override
    {
        shown.append({"system", caption + QLatin1String(": ") + text, -1});
    }

    // Texts of one kind, in the order shown.
    QStringList texts(const QString &kind = QStringLiteral("uyari")) const
    {
        QStringList out;
        for (const Shown &s : shown)
            if (s.kind == kind)
                out << s.text;
        return out;
    }
    QString lastUyari() const
    {
        const QStringList t = texts();
        return t.isEmpty() ? QString() : t.last();
    }
    int lastUyariKind() const
    {
        for (auto it = shown.crbegin(); it != shown.crend(); ++it)
            if (it->kind == QLatin1String("uyari"))
                return it->code;
        return -1;
    }
    void clear()
    {
        shown.clear();
        openedUrls.clear();
        lookupRequests.clear();
    }
};

} // namespace bx::test
