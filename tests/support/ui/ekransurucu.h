#pragma once
// A driver that answers the modal screens of a whole-window test as they
// come up: warnings are read and closed, questions answered, and any other
// screen handled by the next step.
#include "ui/signin/frmgirisekrani.h"
#include "ui/common/frmuyari.h"
#include "ui/messaging/frmbildirim.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace bx::test {

// One step per modal screen, in order. Warnings are read and closed on the
// way, questions answered; their texts are kept.
class EkranSurucu : public QObject {
public:
    using Adim = std::function<bool(QWidget *)>;
    QList<Adim> adimlar;
    QStringList uyarilar;
    QStringList sorular;
    QStringList bildirimler;   // the server's messages, closed with a click as they came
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
        ekle<ui::TfrmGirisEkrani>([kod, sifre](ui::TfrmGirisEkrani *f) {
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
        if (auto *u = qobject_cast<ui::TfrmUyari *>(w)) {
            m_son = w;
            uyarilar << u->message();
            QTimer::singleShot(0, u->btnTamam(), &QPushButton::click);
            return;
        }
        if (auto *b = qobject_cast<ui::TfrmBildirim *>(w)) {
            m_son = w;
            bildirimler << (b->lblMesaj ? b->lblMesaj->text() : b->windowTitle());
            QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            return;
        }
        if (auto *s = qobject_cast<ui::TfrmSorgu *>(w)) {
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

} // namespace bx::test
