// The error dialog widget shows the record and closes as its logic decides.
#include "ui/common/frmhata.h"
#include "tests/support/scripteddialogs.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace bx::errors;
using namespace bx::ui;

using namespace bx;

// Each test builds its own HataDialog and puts a TfrmHata over it, declared in that order so that
// the form is destroyed before the logic and the logic before the scripted dialogs.
class TestFrmHata : public QObject {
    Q_OBJECT

    static QPushButton *findButton(QWidget *w, const QString &caption)
    {
        // The match is exact and the first hit wins; text() keeps a mnemonic "&", so a caption
        // that gained one would no longer be found and the result would be null.
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->text() == caption) return b;
        return nullptr;
    }

private slots:
    void showsRecord()
    {
        test::ScriptedDialogs dialogs;
        ErrorRecord r{QDateTime(QDate(2026, 7, 8), QTime(10, 11, 12)), "Dravik", "EDatabaseError", "TADOQuery",
                      "1.0.0.1", "Geçersiz nesne adı"};
        HataDialog logic(r, {}, {}, dialogs);
        TfrmHata form(logic);
        QCOMPARE(form.windowTitle(), QString("Hata"));
        // Each pair is a field's object name and its expected text. The time is shown day first: 8
        // July 2026 becomes "08.07.2026 10:11:12".
        const QList<QPair<QString, QString>> fields{{"Oluşum Zamanı", "08.07.2026 10:11:12"}, {"Başlık", "Dravik"}, {"Sınıf Adı", "EDatabaseError"}, {"Hatayı Gönderen", "TADOQuery"}, {"Program Versiyonu", "1.0.0.1"}};
        for (const auto &[caption, value] : fields) {
            auto *edit = form.findChild<QLineEdit *>(caption);
            QVERIFY2(edit, qPrintable(caption));
            QCOMPARE(edit->text(), value);
            QVERIFY(edit->isReadOnly());
        }
        auto *memo = form.findChild<QPlainTextEdit *>("Hata açıklaması");
        QVERIFY(memo);
        QCOMPARE(memo->toPlainText(), r.description());
        for (const char *b : {"Hata Gönder", "Kaydet", "Devam", "Çıkış"})
            QVERIFY2(findButton(&form, QString::fromUtf8(b)), b);
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("sonuc");
        QTest::newRow("devam") << "Devam" << true << int(HataSonuc::Devam);
        QTest::newRow("çıkış") << "Çıkış" << true << int(HataSonuc::Cikis);
        // The -1 only fills the column: sonuc is compared only in rows that close the form.
        QTest::newRow("kaydet cancelled stays") << "Kaydet" << false << -1;
        QTest::newRow("gönder failing stays") << "Hata Gönder" << false << -1;
    }
    void buttons()
    {
        QFETCH(QString, caption);
        QFETCH(bool, closes);
        QFETCH(int, sonuc);
        test::ScriptedDialogs dialogs;
        MailSettings nowhere; // no host: sending fails at once
        HataDialog logic({}, {}, nowhere, dialogs);
        TfrmHata form(logic);
        // The form must be on screen before the click, or the visibility check would prove nothing
        // for the closing rows.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        findButton(&form, caption)->click();
        // No events are processed after click(), so the form has to hide within the click itself.
        QCOMPARE(form.isVisible(), !closes);
        if (closes)
            QCOMPARE(int(form.sonuc()), sonuc);
    }
};

QTEST_MAIN(TestFrmHata)
#include "tst_frmhata.moc"
