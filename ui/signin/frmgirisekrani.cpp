#include "ui/signin/frmgirisekrani.h"

#include "signin/appcontext.h"
#include "dialogs/dialogs.h"
#include "settings/properties.h"
#include "signin/girisekrani.h"
#include "ui/signin/frmportkontrol.h"
#include "signin/girissifrekasasi.h"
#include "ui/common/olcum.h"
#include "util/inifile.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace bx::ui {

namespace {
// The picture is a greeting, not a reason to wait.
constexpr int kResimSuresiMs = 3000;
const QString kGiris = QStringLiteral("Giris");
const QString kPass = QStringLiteral("Pass");
const QString kYardimProgrami = QStringLiteral("zelmaryazilimCMXD.exe");

void adlandir(QWidget *w, const QString &ad)
{
    w->setAccessibleName(ad);
    w->setObjectName(ad);
}
} // namespace

TfrmGirisEkrani::TfrmGirisEkrani(signin::AppContext &ctx, signin::GirisEkrani &giris, QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_giris(giris),
      m_kasa(std::make_unique<signin::GirisSifreKasasi>())
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Giriş"));
    setFixedSize(370, 463);
    setModal(true);

    imgResim = new QLabel(this);
    imgResim->setObjectName(QStringLiteral("imgResim"));
    imgResim->setFixedSize(370, 200);
    imgResim->setAlignment(Qt::AlignCenter);
    imgResim->setPixmap(QPixmap(QStringLiteral(":/anaekran/giris.jpg")));

    edtKullaniciKodu = new QLineEdit(this);
    adlandir(edtKullaniciKodu, QStringLiteral("Kullanıcı Kodu"));
    edtSifre = new QLineEdit(this);
    edtSifre->setEchoMode(QLineEdit::Password);
    adlandir(edtSifre, QStringLiteral("Kullanıcı Şifresi"));
    chkLocal = new QCheckBox(QStringLiteral("Local"), this);
    adlandir(chkLocal, QStringLiteral("Local"));
    chkSifremiHatirla = new QCheckBox(QStringLiteral("Şifremi Hatırla"), this);
    adlandir(chkSifremiHatirla, QStringLiteral("Şifremi Hatırla"));
    btnGiris = new QPushButton(QStringLiteral("Giriş"), this);
    adlandir(btnGiris, QStringLiteral("Giriş"));
    btnGiris->setDefault(true);
    btnVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    adlandir(btnVazgec, QStringLiteral("Vazgeç"));
    lblTerminal = new QLabel(m_giris.terminalMetni(), this);
    lblTerminal->setObjectName(QStringLiteral("lblTerminal"));
    lblVersiyon = new QLabel(m_giris.versiyonMetni(), this);
    lblVersiyon->setObjectName(QStringLiteral("lblVersiyon"));
    auto *lblPort = new QLabel(QStringLiteral("<a href=\"port\">Port Kontrol</a>"), this);
    adlandir(lblPort, QStringLiteral("Port Kontrol"));
    auto *lblYardim = new QLabel(QStringLiteral("<a href=\"yardim\">Yardım</a>"), this);
    adlandir(lblYardim, QStringLiteral("Yardım"));
    chkLocal->setVisible(m_giris.localGorunur());

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Kodu"), edtKullaniciKodu);
    form->addRow(QStringLiteral("Kullanıcı Şifresi"), edtSifre);
    auto *anahtarlar = new QHBoxLayout;
    anahtarlar->addWidget(chkLocal);
    anahtarlar->addWidget(chkSifremiHatirla);
    anahtarlar->addStretch();
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnGiris);
    dugmeler->addWidget(btnVazgec);
    auto *alt = new QHBoxLayout;
    alt->addWidget(lblTerminal);
    alt->addStretch();
    alt->addWidget(lblVersiyon);
    auto *baglar = new QHBoxLayout;
    baglar->addWidget(lblPort);
    baglar->addStretch();
    baglar->addWidget(lblYardim);

    auto *kutu = new QVBoxLayout(this);
    kutu->setContentsMargins(0, 0, 0, 8);
    kutu->addWidget(imgResim);
    auto *ic = new QVBoxLayout;
    ic->setContentsMargins(16, 8, 16, 0);
    ic->addLayout(form);
    ic->addLayout(anahtarlar);
    ic->addLayout(dugmeler);
    ic->addStretch();
    ic->addLayout(alt);
    ic->addLayout(baglar);
    kutu->addLayout(ic);

    setTabOrder(edtKullaniciKodu, edtSifre);
    setTabOrder(edtSifre, chkLocal);
    setTabOrder(chkLocal, chkSifremiHatirla);
    setTabOrder(chkSifremiHatirla, btnGiris);
    setTabOrder(btnGiris, btnVazgec);
    for (QWidget *w : {static_cast<QWidget *>(edtKullaniciKodu), static_cast<QWidget *>(edtSifre),
                       static_cast<QWidget *>(chkLocal), static_cast<QWidget *>(chkSifremiHatirla)})
        w->installEventFilter(this);

    connect(btnGiris, &QPushButton::clicked, this, &TfrmGirisEkrani::btnGirisClick);
    connect(btnVazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(lblPort, &QLabel::linkActivated, this, &TfrmGirisEkrani::lblPortKontrolClick);
    connect(lblYardim, &QLabel::linkActivated, this, &TfrmGirisEkrani::lblYardimClick);
}

TfrmGirisEkrani::~TfrmGirisEkrani() = default;

QString TfrmGirisEkrani::resimDosyasi() const
{
    return QDir(m_ctx.properties->settingsFolder()).filePath(QStringLiteral("Media/Giris.jpg"));
}

void TfrmGirisEkrani::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());

    m_giris.goster();
    // The password is remembered under this user's own key, not the program's.
    if (m_giris.sifremiHatirla)
        m_giris.sifre = m_kasa->coz(util::iniRead(m_ctx.properties->settingsFile(), kGiris, kPass));
    edtKullaniciKodu->setText(m_giris.kod);
    chkLocal->setChecked(m_giris.local);
    chkSifremiHatirla->setChecked(m_giris.sifremiHatirla);
    edtSifre->setText(m_giris.sifre);
    edtSifre->setFocus();
    resmiYukle();

    bx::ui::olcum::satir("giris_ekrani");
    if (bx::ui::olcum::acik() && !bx::ui::olcum::kod().isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            edtKullaniciKodu->setText(bx::ui::olcum::kod());
            edtSifre->setText(bx::ui::olcum::sifre());
            btnGiris->click();
        });
    }
}

void TfrmGirisEkrani::resmiYukle()
{
    const settings::TProperties &p = *m_ctx.properties;
    if (!p.GirisResmi() || p.CompanyWeb().isEmpty()) {
        emit resimYuklendi(false);
        return;
    }
    QString adres = p.CompanyWeb() + QStringLiteral("/zelmar/giris.jpg");
    if (!adres.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) && !adres.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        adres.prepend(QStringLiteral("http://"));
    const QUrl url(adres);
    if (!dialogs::isWebAddress(url.toString())) {
        emit resimYuklendi(false);
        return;
    }
    m_ag = new QNetworkAccessManager(this);
    QNetworkRequest istek(url);
    istek.setTransferTimeout(kResimSuresiMs);
    QNetworkReply *cevap = m_ag->get(istek);
    connect(cevap, &QNetworkReply::finished, this, [this, cevap] {
        cevap->deleteLater();
        const int durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bool oldu = false;
        if (cevap->error() == QNetworkReply::NoError && durum == 200) {
            const QByteArray veri = cevap->readAll();
            QPixmap resim;
            if (resim.loadFromData(veri)) {
                imgResim->setPixmap(resim.scaled(imgResim->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
                oldu = m_webResmi = true;
                const QString dosya = resimDosyasi();
                QDir().mkpath(QFileInfo(dosya).absolutePath());
                QFile f(dosya);
                if (f.open(QIODevice::WriteOnly))
                    f.write(veri);
            }
        }
        // Whatever failed, the built-in picture stays.
        emit resimYuklendi(oldu);
    });
}

void TfrmGirisEkrani::alanlariAktar()
{
    m_giris.kod = edtKullaniciKodu->text().trimmed();
    m_giris.sifre = edtSifre->text();
    m_giris.local = chkLocal->isChecked();
    m_giris.sifremiHatirla = chkSifremiHatirla->isChecked();
}

void TfrmGirisEkrani::btnGirisClick()
{
    // A second press while a check runs starts nothing.
    if (!m_giris.kontrolSerbest() || m_kapandi)
        return;
    alanlariAktar();
    btnGiris->setEnabled(false);
    const bool kapanir = m_giris.kabul();
    btnGiris->setEnabled(true);
    if (m_kapandi)
        return;
    if (kapanir) {
        done(m_giris.girisYapildi ? QDialog::Accepted : QDialog::Rejected);
        return;
    }
    edtKullaniciKodu->setText(m_giris.kod);
    edtSifre->setFocus();
    edtSifre->selectAll();
}

void TfrmGirisEkrani::done(int r)
{
    if (!m_kapandi) {
        m_kapandi = true;
        alanlariAktar();
        // The password never reaches the file in the logic's reversible form:
        // it is written empty there, then enciphered under this user's key.
        const QString sifre = m_giris.sifre;
        m_giris.sifre.clear();
        m_giris.kapanis();
        m_giris.sifre = sifre;
        util::iniWrite(m_ctx.properties->settingsFile(), kGiris, kPass,
                       m_giris.sifremiHatirla ? m_kasa->sifrele(m_giris.sifre) : QString());
    }
    QDialog::done(r);
}

void TfrmGirisEkrani::closeEvent(QCloseEvent *e)
{
    // The close box never starts a check; during one it simply closes.
    e->accept();
    done(QDialog::Rejected);
}

bool TfrmGirisEkrani::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmGirisEkrani::lblPortKontrolClick()
{
    TfrmPortKontrol frm(m_ctx, this);
    frm.exec();
}

void TfrmGirisEkrani::lblYardimClick()
{
    uzaktanYardim(m_ctx);
}

void TfrmGirisEkrani::uzaktanYardim(signin::AppContext &ctx)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(kYardimProgrami);
    if (!QFile::exists(program) || !QProcess::startDetached(program, {}))
        ctx.dialogs->uyari(QStringLiteral("Uzaktan yardım programı bulunamadı: ") + program, int(dialogs::UyariTip::Dikkat));
}

} // namespace bx::ui
