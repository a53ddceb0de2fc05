// The program's dialogs on the offscreen platform: warning and confirmation,
// the desktop popup, the waiting popup, the background dimmer, the address
// rule, the lookup dialog over the embedded database and the record screen base.
#include "dialogs/rehber.h"
#include "tests/support/testdb.h"
#include "tests/support/ui/modal.h"
#include "ui/common/baseform.h"
#include "ui/common/baserehberform.h"
#include "ui/common/grid.h"
#include "ui/common/popups.h"
#include "ui/common/frmuyari.h"
#include "ui/common/widgetdialogs.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QToolButton>
#include <QtTest>

using namespace bx::db;
using namespace bx::dialogs;
using namespace bx::test;
using namespace bx::ui;

using namespace bx;
using bx::test::whenModal;

// Receives addresses that would go to the system's opener.
class UrlSink : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public slots:
    // QDesktopServices calls the registered handler by its name, "open", so this must stay a slot
    // taking one QUrl. The address is stored as text, in the form toString() gives it.
    void open(const QUrl &u) { urls << u.toString(); }
};

// A record that only keeps its state, to watch the buttons follow it.
class FakeRecord : public RecordSource {
public:
    // The defaults describe an open record set with one record. Tests set s and has directly, and
    // such a change tells no listener until notify() or updateButtons() runs.
    RecordState s = RecordState::Browse;
    bool has = true;
    QStringList calls;
    RecordState state() const override { return s; }
    bool hasRecord() const override { return has; }
    // The state changes before notify(), so a listener that reads state() during the notification
    // already sees Insert. post() and cancel() keep the same order on the way back to Browse.
    void append() override
    {
        calls << "append";
        s = RecordState::Insert;
        notify();
    }
    void post() override
    {
        calls << "post";
        s = RecordState::Browse;
        notify();
    }
    // Only logs the call: state and has stay as they were and no listener is notified.
    void remove() override { calls << "remove"; }
    void cancel() override
    {
        calls << "cancel";
        s = RecordState::Browse;
        notify();
    }
};

// QTest::addColumn and QFETCH carry values through QVariant, so the enum has to be a metatype
// before baseFormButtons_data() uses it as a column.
Q_DECLARE_METATYPE(RecordState)

class TestWidgetDialogs : public QObject {
    Q_OBJECT

private slots:
    void uyari_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("shownKind");
        QTest::newRow("positive") << "Kayıt Başarılı." << 0 << 0;
        QTest::newRow("attention") << "Müşteri Tüm işlemlere Kilitli" << 1 << 1;
        QTest::newRow("warning") << "Hata : bağlantı koptu" << 2 << 2;
        QTest::newRow("empty message") << "" << 1 << 1;
        // 7 is cast to UyariTip as it is, and the dialog must then report kind 1.
        QTest::newRow("unknown kind reads as attention") << "x" << 7 << 1;
    }
    void uyari()
    {
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(int, shownKind);
        WidgetDialogs d;
        QString text, copied, button;
        // -1 matches no expected kind, so the test fails if the dialog never appeared and the
        // callback never ran.
        int seenKind = -1;
        bool iconShown = false, isDefault = false, onTop = false;
        QSize client;
        // The callback is registered first because d.uyari() does not return while its dialog is
        // open. It only gathers values. A failing QCOMPARE inside the lambda would leave just the
        // lambda, with the dialog still open, so the checks come after the call.
        whenModal<TfrmUyari>([&](TfrmUyari *f) {
            seenKind = f->kind();
            text = f->findChild<QLabel *>(QStringLiteral("lblMesaj"))->text();
            iconShown = !f->lblIcon()->pixmap().isNull();
            button = f->btnTamam()->text();
            isDefault = f->btnTamam()->isDefault();
            onTop = f->windowFlags() & Qt::WindowStaysOnTopHint;
            client = f->size();
            // Cleared first, so the text read back can only come from the copy button and not from
            // an earlier test.
            QGuiApplication::clipboard()->clear();
            f->btnKopyala()->click();
            copied = QGuiApplication::clipboard()->text();
            // The key goes to the dialog and not to the button, so it closes only if "Tamam"
            // really acts as the default button.
            QTest::keyClick(f, Qt::Key_Return); // the default button closes it
        });
        d.uyari(message, bx::dialogs::UyariTip(kind));
        QCOMPARE(seenKind, shownKind);
        QCOMPARE(text, message);
        QVERIFY(iconShown);
        QCOMPARE(button, QStringLiteral("Tamam"));
        QVERIFY(isDefault);
        QVERIFY(onTop);
        QCOMPARE(client, QSize(360, 257));
        QCOMPARE(copied, message);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void longMessageWraps()
    {
        // Each of the 600 letters becomes the seven characters of "kelime ", giving 4200
        // characters with spaces to break at. The window must keep the same 360 by 257 size as
        // with a short message.
        TfrmUyari f(QString(600, u'a').replace(u'a', QStringLiteral("kelime ")), 1);
        auto *l = f.findChild<QLabel *>(QStringLiteral("lblMesaj"));
        QVERIFY(l->wordWrap());
        QCOMPARE(f.size(), QSize(360, 257));
    }

    void sorgu_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("result");
        QTest::newRow("Evet") << "evet" << true;
        QTest::newRow("Enter takes Evet") << "enter" << true;
        QTest::newRow("Hayır") << "hayir" << false;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("close box") << "close" << false;
    }
    void sorgu()
    {
        QFETCH(QString, action);
        QFETCH(bool, result);
        WidgetDialogs d;
        QString caption, question, evet, hayir;
        // One callback serves all rows: it reads the texts first, since the action that follows
        // closes the dialog. Any action not named in the chain, here "close", falls through to
        // f->close().
        whenModal<TfrmSorgu>([&](TfrmSorgu *f) {
            caption = f->windowTitle();
            question = f->findChild<QLabel *>(QStringLiteral("lblSoru"))->text();
            evet = f->btnEvet()->text();
            hayir = f->btnHayir()->text();
            if (action == "evet") f->btnEvet()->click();
            else if (action == "enter") QTest::keyClick(f, Qt::Key_Return);
            else if (action == "hayir") f->btnHayir()->click();
            else if (action == "escape") QTest::keyClick(f, Qt::Key_Escape);
            else f->close();
        });
        // Only "Evet" and Enter may give true. Escape and the close box count as a refusal, so
        // leaving the dialog unanswered confirms nothing.
        QCOMPARE(d.sorgu(QStringLiteral("Kayıt Silinecek eminmisiniz")), result);
        QCOMPARE(caption, QStringLiteral("Onay"));
        QCOMPARE(question, QStringLiteral("Kayıt Silinecek eminmisiniz"));
        QCOMPARE(evet, QStringLiteral("Evet"));
        QCOMPARE(hayir, QStringLiteral("Hayır"));
    }

    void popupFadesAndFreesItself()
    {
        WidgetDialogs d;
        int clicks = 0;
        d.setPopupClickHandler([&] { ++clicks; });
        d.popup(QStringLiteral("Onay bekleyen sipariş var"), QStringLiteral("3"));
        // d.popup() hands back no pointer, so the popup is searched for among the top-level
        // windows. QPointer turns null when the widget is deleted, which the last check relies on.
        QPointer<TfrmPopup> p;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<TfrmPopup *>(w)) p = t;
        QVERIFY(p);
        QCOMPARE(p->header(), QStringLiteral("Uyari (3)"));
        QCOMPARE(p->message(), QStringLiteral("Onay bekleyen sipariş var"));
        QVERIFY(p->windowFlags() & Qt::FramelessWindowHint);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Only the right and bottom edges are compared with the centre of the free screen area, so
        // the exact margin to the corner may change without breaking the test.
        QVERIFY(p->geometry().right() > area.center().x());
        QVERIFY(p->geometry().bottom() > area.center().y());
        // The popup fades in, so its opacity is polled for up to a second instead of being read
        // once.
        QTRY_VERIFY_WITH_TIMEOUT(p->windowOpacity() > 0.99, 1000);
        // Clicked: the handler runs; dragging does not move it.
        const QPoint at = p->pos();
        QTest::mouseClick(p, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // A drag of 55 by 35 pixels from inside the popup. The position saved before the click
        // must still hold afterwards.
        QTest::mousePress(p, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(p, QPoint(60, 40));
        QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(60, 40));
        QCOMPARE(p->pos(), at);
        // Waits for deletion, not just hiding. The limit is the popup's own stay time plus two
        // seconds for the rest, so it follows kStayMs when that changes.
        QTRY_VERIFY_WITH_TIMEOUT(p.isNull(), TfrmPopup::kStayMs + 2000);
    }

    void waitPopupNests()
    {
        QWidget main;
        main.resize(400, 300);
        main.show();
        WidgetDialogs d(&main);
        d.beginWait();
        // The popup is found as a child of the window given to WidgetDialogs. The same pointer is
        // used to the end, so nested waits must reuse this widget and not create a second one.
        auto *w = main.findChild<WaitPopup *>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->text(), QStringLiteral("Lütfen Bekleyin..."));
        {
            // The scope raises the depth from 1 to 2 and replaces the text. Its destructor takes
            // the depth back to 1, so the popup stays visible until the outer endWait().
            WaitScope inner(d, QStringLiteral("Sipariş gönderiliyor..."));
            QCOMPARE(d.waitDepth(), 2);
            QCOMPARE(w->text(), QStringLiteral("Sipariş gönderiliyor..."));
        }
        QVERIFY(w->isVisible());
        d.endWait();
        QVERIFY(!w->isVisible());
        // The depth stops at 0. If it went to -1, the next beginWait() would only bring it back to
        // 0.
        d.endWait(); // one too many changes nothing
        QCOMPARE(d.waitDepth(), 0);
    }

    void dimmerCoversWhileModal_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("suspended");
        QTest::addColumn<bool>("covered");
        QTest::newRow("on") << true << false << true;
        QTest::newRow("setting off") << false << false << false;
        // Suspending wins over the setting: the cover appears only when active is true and
        // suspended is false.
        QTest::newRow("suspended") << true << true << false;
    }
    void dimmerCoversWhileModal()
    {
        QFETCH(bool, active);
        QFETCH(bool, suspended);
        QFETCH(bool, covered);
        QWidget main;
        main.resize(500, 400);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        Dimmer dimmer(&main);
        dimmer.setActive(active);
        if (suspended) dimmer.suspend();
        WidgetDialogs d(&main);
        // Starts as the opposite of what is expected, so a callback that never ran fails the
        // comparison in either case.
        bool shownDuring = !covered;
        QRect coverRect;
        whenModal<TfrmSorgu>([&](TfrmSorgu *f) {
            shownDuring = dimmer.isVisible();
            // Read while the question is open, because the dimmer must be hidden again once
            // sorgu() returns. It is compared with main.rect(), so the cover is placed in the main
            // window's own coordinates, from 0,0 at 500 by 400.
            coverRect = dimmer.geometry();
            f->btnHayir()->click();
        });
        d.sorgu(QStringLiteral("?"));
        QCOMPARE(shownDuring, covered);
        if (covered) QCOMPARE(coverRect, main.rect());
        QVERIFY(!dimmer.isVisible());
        if (suspended) {
            // With no dialog open any more, lifting the suspension must not bring the cover back.
            dimmer.resume();
            QVERIFY(!dimmer.isVisible());
        }
    }

    void openUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://odeme.example.com/Home/IndexNewLite?SiparisOnNo=5" << true;
        QTest::newRow("http") << "http://kargo.example.com/takip?no=1" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("program") << "C:\\Windows\\system32\\cmd.exe" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://guncelleme.example.com/" << false;
    }
    void openUrl()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        UrlSink sink;
        // URL handlers apply to the whole process. While they are set, accepted addresses land in
        // the sink and no browser starts; they are removed at the end because the sink is a local
        // object.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &sink, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
        WidgetDialogs d;
        QString refusal;
        // The callback is set up only for refused addresses, as only those open a warning. It has
        // to close that warning, or openUrl() would not return.
        if (!opened)
            whenModal<TfrmUyari>([&](TfrmUyari *f) { refusal = f->message(); f->accept(); });
        QCOMPARE(d.openUrl(url), opened);
        QCOMPARE(sink.urls.size(), opened ? 1 : 0);
        // Compared as QUrl and not as text, since the sink stores the toString() form, which may
        // be written differently from the given address.
        if (opened) QCOMPARE(QUrl(sink.urls.first()), QUrl(url));
        else QCOMPARE(refusal, QStringLiteral("Bu adres açılamaz: yalnızca http ve https adresleri açılabilir.\n") + url);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void fileFilter_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("qt");
        // clang-format off
        QTest::newRow("qt form") << "Excel (*.xls)" << "Excel (*.xls)";
        // The description already holds its pattern in brackets, so the part after the bar is
        // dropped and not added a second time. The double space is kept.
        QTest::newRow("pipe form") << "Excel  (*.xls)|*.xls" << "Excel  (*.xls)";
        // Parts are read in pairs of description and patterns. "Html" with "*.html;*.htm" becomes
        // "Html (*.html *.htm)", semicolons turning into spaces, and the pairs are joined with
        // ";;" as Qt expects.
        QTest::newRow("pipe pairs") << "Html|*.html;*.htm|Tümü|*.*" << "Html (*.html *.htm);;Tümü (*.*)";
        // clang-format on
    }
    void fileFilter()
    {
        QFETCH(QString, given);
        QFETCH(QString, qt);
        QCOMPARE(qtFileFilter(given), qt);
    }

    void clipboardAndSound()
    {
        WidgetDialogs d;
        d.setClipboard(QStringLiteral("ŞĞÜ 1.234,56"));
        QCOMPARE(d.clipboard(), QStringLiteral("ŞĞÜ 1.234,56"));
        QFile wav(QStringLiteral(":/sounds/alert.wav"));
        QVERIFY(wav.open(QIODevice::ReadOnly));
        // A WAV file starts with "RIFF", four bytes of size and then "WAVE", so twelve bytes are
        // enough to tell that the resource is present and of the right type.
        const QByteArray head = wav.read(12);
        QVERIFY(head.startsWith("RIFF") && head.endsWith("WAVE"));
        d.playAlert();
        // Checked after playAlert(), and only for the sound's source, so the test does not depend
        // on an audio device.
        QVERIFY(d.alertSound());
        QCOMPARE(d.alertSound()->source(), QUrl(QStringLiteral("qrc:/sounds/alert.wav")));
    }

    // The lookup on the embedded database: typing and Enter searches, Enter in
    // the list chooses, an empty list keeps the dialog open, "İptal" gives nothing.
    void lookupDialog()
    {
        // Locals are destroyed in reverse order, so the lookup object goes before the dialogs and
        // the connection it was given, and the connection before its database.
        test::TestDatabase tdb;
        auto db = tdb.connect();
        WidgetDialogs d;
        TRehber r(*db, d);

        QString focused, expectedKey;
        QStringList captions, names;
        int rowsShown = -1;
        bool allMatch = true, listFocused = false;
        whenModal<TBaseRehberForm>([&](TBaseRehberForm *f) {
            captions << f->windowTitle();
            for (QLineEdit *e : f->searchFields()) names << e->accessibleName();
            // Taken before any key is sent, to record where the dialog itself puts the focus.
            focused = f->focusWidget() ? f->focusWidget()->accessibleName() : QString();
            QLineEdit *isim = f->searchField(QStringLiteral("cari_isim"));
            QTest::keyClicks(isim, QStringLiteral("a"));
            QTest::keyClick(isim, Qt::Key_Return);
            ListModel *m = f->grid()->model();
            rowsShown = m->totalRows();
            const RowSet &rows = *f->grid()->list()->rows;
            // allMatch would stay true for an empty list. The later check that rowsShown is above
            // 1 rules that out, and also guarantees that row 1, chosen below, exists.
            for (int i = 0; i < rows.rowCount(); ++i)
                allMatch = allMatch && rows.at(i, rows.indexOf("cari_isim")).toString().contains(u'a', Qt::CaseInsensitive);
            listFocused = f->focusWidget() == f->grid()->view();
            // The second row is chosen, so a lookup that simply returned the first row would give
            // a different key.
            f->grid()->setCurrentRow(1);
            expectedKey = f->grid()->currentValue(QStringLiteral("cari_kod")).toString();
            QTest::keyClick(f->grid()->view(), Qt::Key_Return);
        });
        const QString key = r.RehberCreate(rbMusteri, false);
        QCOMPARE(captions, QStringList{QStringLiteral("Cari Rehber")});
        QCOMPARE(names, (QStringList{"Cari Kodu", "Cari İsim", "Koşul Kodu"}));
        QCOMPARE(focused, QStringLiteral("Cari İsim"));
        QVERIFY(rowsShown > 1);
        QVERIFY(allMatch);
        QVERIFY(listFocused);
        QVERIFY(!expectedKey.isEmpty());
        QCOMPARE(key, expectedKey);

        // Before a search, and after one that finds nothing, "Tamam" stays.
        bool openAfterTamam = false, openAfterEmpty = false;
        // Here "Tamam" is pressed with nothing searched yet, then Enter on an empty result.
        // Visibility is noted after each step, before "İptal" finally closes the dialog.
        whenModal<TBaseRehberForm>([&](TBaseRehberForm *f) {
            f->btnTamam()->click();
            openAfterTamam = f->isVisible();
            // Text that no first-field value is expected to match. It includes an apostrophe, the
            // character that delimits strings in SQL.
            f->searchFields().first()->setText(QStringLiteral("yok'böyle"));
            f->btnBul()->click();
            QTest::keyClick(f->grid()->view(), Qt::Key_Return);
            openAfterEmpty = f->isVisible() && f->grid()->model()->rowCount() == 0;
            f->btnIptal()->click();
        });
        QCOMPARE(r.RehberCreate(rbMusteri), QString());
        QVERIFY(openAfterTamam);
        QVERIFY(openAfterEmpty);

        // Width per kind; "Excel'e Aktar" reaches the exporter with the shown rows.
        int width = 0, exportedRows = -1;
        // -1 stands both for an exporter never called and for a list without a row set, so the
        // final check above 0 needs real rows to arrive.
        d.setExporter([&](const ListDef &l) { exportedRows = l.rows ? l.rows->rowCount() : -1; });
        whenModal<TBaseRehberForm>([&](TBaseRehberForm *f) {
            width = f->width();
            // Searching with the fields left empty fills the list, which has to happen before
            // exportList() so there are rows to pass on.
            f->btnBul()->click();
            f->grid()->exportList();
            f->reject();
        });
        r.RehberCreate(rbMarka);
        QCOMPARE(width, 700);
        QVERIFY(exportedRows > 0);
    }

    void lookupSearchErrorIsShown()
    {
        LookupRequest req;
        ListDef l;
        ListColumn c;
        c.field = QStringLiteral("MARKA");
        c.caption = QStringLiteral("MARKA");
        l.columns << c;
        // The request keeps only a pointer to the list definition, so l has to outlive the form;
        // declaring it earlier ensures that.
        req.list = &l;
        req.keyField = c.field;
        // The return type is written out because a lambda that only throws would otherwise be
        // deduced as returning void.
        req.search = [](const QStringList &) -> RowSetPtr { throw DbError(QStringLiteral("no such table: VW_YOK")); };
        TBaseRehberForm f(req);
        QString shown;
        f.setErrorHandler([&](const QString &t) { shown = t; });
        // Runs the search directly without showing the form. The exception must be caught inside,
        // and its text reach the handler with "Hata : " in front.
        f.btnBulClick();
        QCOMPARE(shown, QStringLiteral("Hata : no such table: VW_YOK"));
        QCOMPARE(f.grid()->model()->rowCount(), 0);
    }

    void baseFormButtons_data()
    {
        QTest::addColumn<RecordState>("state");
        QTest::addColumn<bool>("has");
        // In "1010", Ekle and Sil are on while Kaydet and Vazgeç are off. Sil also needs a record,
        // hence "1000" for an empty browse; Edit and Insert allow only Kaydet and Vazgeç.
        QTest::addColumn<QString>("enabled"); // Ekle Kaydet Sil Vazgeç as 1/0
        QTest::newRow("closed") << RecordState::Inactive << false << "0000";
        QTest::newRow("browse") << RecordState::Browse << true << "1010";
        QTest::newRow("browse, empty") << RecordState::Browse << false << "1000";
        QTest::newRow("edit") << RecordState::Edit << true << "0101";
        QTest::newRow("insert") << RecordState::Insert << false << "0101";
    }
    void baseFormButtons()
    {
        QFETCH(RecordState, state);
        QFETCH(bool, has);
        QFETCH(QString, enabled);
        auto *f = new TBaseForm;
        FakeRecord rec;
        // State and has are set before setRecord() and nothing notifies afterwards, so attaching a
        // record must itself bring the buttons up to date.
        rec.s = state;
        rec.has = has;
        f->setRecord(&rec);
        // QString::number() turns each bool into "1" or "0", which gives one string in the
        // column's button order.
        const QString got = QString::number(f->btnEkle()->isEnabled()) + QString::number(f->btnKaydet()->isEnabled())
                            + QString::number(f->btnSil()->isEnabled()) + QString::number(f->btnVazgec()->isEnabled());
        QCOMPARE(got, enabled);
        QCOMPARE(f->btnEkle()->text(), QStringLiteral("Kayıt Ekle"));
        QCOMPARE(f->btnSil()->text(), QStringLiteral("Kayıt Sil"));
        QCOMPARE(f->btnVazgec()->text(), QStringLiteral("Vazgeç"));
        // The form is detached and deleted while rec still exists, as rec only goes at the end of
        // the block.
        f->setRecord(nullptr);
        delete f;
    }

    void baseFormFollowsRecordAndEnterMoves()
    {
        TBaseForm f;
        // The form lives on the stack, so closing it must not delete it.
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        auto *first = new QLineEdit(f.body());
        auto *second = new QLineEdit(f.body());
        // Moved down so that the two fields do not lie on top of each other. Their order of
        // creation gives the tab order that Enter is expected to follow.
        second->move(0, 30);
        FakeRecord rec;
        f.setRecord(&rec);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The click goes through append(), whose notify() makes the form read the new state. The
        // button checks that follow therefore need no updateButtons() call.
        f.btnEkle()->click();
        QCOMPARE(rec.calls, QStringList{"append"});
        QVERIFY(f.btnKaydet()->isEnabled());
        QVERIFY(!f.btnEkle()->isEnabled());
        f.btnKaydet()->click();
        QVERIFY(f.btnEkle()->isEnabled() && f.btnSil()->isEnabled());
        // Changing has directly sends no notification, so the buttons are refreshed by hand before
        // Sil is checked.
        rec.has = false;
        f.updateButtons();
        QVERIFY(!f.btnSil()->isEnabled());
        // Enter goes to the next field and does not close the screen.
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(second->hasFocus());
        QVERIFY(f.isVisible());
    }
};

// The generated main() creates the QApplication that the widgets need. The moc include after it is
// required because the Q_OBJECT classes are declared in a source file and not in a header.
QTEST_MAIN(TestWidgetDialogs)
#include "tst_widgetdialogs.moc"
