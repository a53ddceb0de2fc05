/*
 * Tests two TCP ports at the same time and shows each result as a coloured lamp. The constructor
 * starts both tests through dene, which connects a socket with a time limit and returns at once.
 * Connection, error or timeout reaches sonuc, which settles the port's state, and the second
 * settled port emits sonuclandi.
 */
#include "ui/signin/frmportkontrol.h"

#include "signin/appcontext.h"
#include "signin/datalistemodul.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>

namespace bx::ui {

namespace {
// Each port has its own limit and both run side by side, so the wait is about 3 seconds in all,
// not 6.
constexpr int kSureMs = 3000;

QPixmap lamba(TfrmPortKontrol::Durum d)
{
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor renk = d == TfrmPortKontrol::Acik     ? QColor(0x2E, 0xB8, 0x2E)
                        : d == TfrmPortKontrol::Kapali ? QColor(0xD0, 0x21, 0x21)
                                                       : QColor(0xB0, 0xB0, 0xB0);
    g.setBrush(renk);
    g.setPen(renk.darker(140));
    g.drawEllipse(2, 2, 20, 20);
    return p;
}
} // namespace

TfrmPortKontrol::TfrmPortKontrol(signin::AppContext &ctx, QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Port Kontrol"));
    auto *g = new QGridLayout(this);
    const QString adlar[2] = {QStringLiteral("Zelmar Port"), QStringLiteral("SQL Port")};
    for (int i = 0; i < 2; ++i) {
        auto *etiket = new QLabel(adlar[i], this);
        m_resim[i] = new QLabel(this);
        m_resim[i]->setObjectName(adlar[i]);
        m_resim[i]->setAccessibleName(adlar[i]);
        m_resim[i]->setPixmap(lamba(Bekliyor));
        g->addWidget(etiket, i, 0);
        g->addWidget(m_resim[i], i, 1);
    }
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setAccessibleName(QStringLiteral("Tamam"));
    tamam->setDefault(true);
    g->addWidget(tamam, 2, 0, 1, 2, Qt::AlignRight);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);

    signin::TDataListeModul &d = *ctx.data;
    // Set before the tests start, because sonuc counts it down.
    m_bekleyen = 2;
    dene(0, d.servisHost(), d.servisPort());
    dene(1, d.erisimHost(), d.erisimPort());
}

void TfrmPortKontrol::dene(int i, const QString &host, int port)
{
    if (host.isEmpty() || port <= 0) {
        // Nothing to connect to counts as closed. The result waits for the event loop, so it
        // cannot lead to sonuclandi inside the constructor, before anyone can be connected to it.
        QTimer::singleShot(0, this, [this, i] { sonuc(i, false); });
        return;
    }
    auto *s = new QTcpSocket(this);
    auto *sure = new QTimer(s);
    sure->setSingleShot(true);
    connect(s, &QTcpSocket::connected, this, [this, i, s] { sonuc(i, true); s->abort(); s->deleteLater(); });
    connect(s, &QTcpSocket::errorOccurred, this, [this, i, s] { sonuc(i, false); s->deleteLater(); });
    connect(sure, &QTimer::timeout, this, [this, i, s] { sonuc(i, false); s->abort(); s->deleteLater(); });
    sure->start(kSureMs);
    s->connectToHost(host, quint16(port));
}

void TfrmPortKontrol::sonuc(int i, bool acik)
{
    // The first result stands: a later signal for the same port must not lower m_bekleyen again,
    // or sonuclandi would come with the other port still waiting.
    if (m_durum[i] != Bekliyor)
        return;
    m_durum[i] = acik ? Acik : Kapali;
    m_resim[i]->setPixmap(lamba(m_durum[i]));
    m_resim[i]->setAccessibleDescription(acik ? QStringLiteral("açık") : QStringLiteral("kapalı"));
    if (--m_bekleyen == 0)
        emit sonuclandi();
}

} // namespace bx::ui
