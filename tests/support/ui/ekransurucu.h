#pragma once
// What the whole-window tests share: one terminal on a copied embedded
// database, and a driver that answers the modal screens as they come up.
#include "app/appcontext.h"
#include "db/query.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "tests/support/testdb.h"
#include "ui/frmgirisekrani.h"
#include "ui/frmuyari.h"
#include "ui/widgetdialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

namespace bx::test {

// Database, settings folder and the shared objects, with the program's own widget dialogs.
struct Terminal {
    TestDatabase tdb;
    WidgetDialogs dialogs;
    std::unique_ptr<TProperties> props;
    TAyar ayar;
    TProgramUser user;
    std::unique_ptr<TDataListeModul> data;
    AppContext ctx;
    QStringList hatalar;

    explicit Terminal(int kind)
    {
        props = std::make_unique<TProperties>(tdb.dir());
        props->writeEmbeddedPath(tdb.path());
        props->writeTerminal(1, kind);
        data = std::make_unique<TDataListeModul>(*props, user, dialogs);
        ctx.properties = props.get();
        ctx.ayar = &ayar;
        ctx.user = &user;
        ctx.data = data.get();
        ctx.dialogs = &dialogs;
        ctx.hataYakala = [this](const std::exception &e) { hatalar << QString::fromUtf8(e.what()); };
    }
};

// One step per modal screen, in order. Warnings are read and closed on the
// way, questions answered; their texts are kept.
class EkranSurucu : public QObject {
public:
    using Adim = std::function<bool(QWidget *)>;
    QList<Adim> adimlar;
    QStringList uyarilar;
    QStringList sorular;
    bool sorguCevabi = true;

    EkranSurucu()
    {
        m_t.setInterval(15);
        connect(&m_t, &QTimer::timeout, this, &EkranSurucu::tik);
        m_t.start();
    }

    template <class T> void ekle(std::function<void(T *)> is)
    {
        adimlar << [is](QWidget *w) {
            T *t = qobject_cast<T *>(w);
            if (!t)
                return false;
            // Out of the timer, so a step may press keys that close the screen.
            QPointer<T> p(t);
            QTimer::singleShot(0, t, [p, is] { if (p) is(p); });
            return true;
        };
    }

    void giris(const QString &kod, const QString &sifre)
    {
        ekle<TfrmGirisEkrani>([kod, sifre](TfrmGirisEkrani *f) {
            f->edtKullaniciKodu->setText(kod);
            f->edtSifre->setText(sifre);
            f->btnGiris->click();
        });
    }

private:
    QTimer m_t;
    QPointer<QWidget> m_son;

    void tik()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == m_son)
            return;
        if (auto *u = qobject_cast<TfrmUyari *>(w)) {
            m_son = w;
            uyarilar << u->message();
            QTimer::singleShot(0, u->btnTamam(), &QPushButton::click);
            return;
        }
        if (auto *s = qobject_cast<TfrmSorgu *>(w)) {
            m_son = w;
            QStringList metin;
            for (QLabel *l : s->findChildren<QLabel *>())
                if (!l->text().isEmpty())
                    metin << l->text();
            sorular << metin.join(QLatin1Char(' '));
            QTimer::singleShot(0, sorguCevabi ? s->btnEvet() : s->btnHayir(), &QPushButton::click);
            return;
        }
        if (!adimlar.isEmpty() && adimlar.first()(w)) {
            adimlar.removeFirst();
            m_son = w;
        }
    }
};

inline double sayi(db::Connection &c, const QString &sql, const QString &cari = QString())
{
    db::Query q(c, sql);
    if (sql.contains(QLatin1String(":C")))
        q.setParam(QStringLiteral("C"), cari);
    q.open();
    return q.isEmpty() ? 0 : db::asFloat(q.value(0));
}

} // namespace bx::test
