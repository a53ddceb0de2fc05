/*
 * Runs the sign-in dialog as a thin layer over GirisEkrani, which holds the values and does the
 * check. The first show fills the fields from m_giris and starts a thread for the picture.
 * btnGirisClick copies the fields back, calls kabul and either closes the dialog or leaves it open
 * for another try. Sign-in, cancel and the close box end in done, where m_kapandi makes sure the
 * logic's kapanis runs once. The same flag tells btnGirisClick that the dialog was closed while
 * kabul was running.
 */
#include "ui/signin/frmgirisekrani.h"

#include "signin/appcontext.h"
#include "dialogs/dialogs.h"
#include "settings/properties.h"
#include "signin/girisekrani.h"
#include "ui/signin/frmportkontrol.h"
#include "ui/common/olcum.h"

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
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace bx::ui {

namespace {
const QString kYardimProgrami = QStringLiteral("zelmaryazilimCMXD.exe");

void adlandir(QWidget *w, const QString &ad)
{
    w->setAccessibleName(ad);
    w->setObjectName(ad);
}
} // namespace

TfrmGirisEkrani::TfrmGirisEkrani(signin::AppContext &ctx, signin::GirisEkrani &giris, QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_giris(giris)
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
    // A hidden box is still read by alanlariAktar, so the value loaded from m_giris passes back
    // unchanged.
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

    // The chain is also the path of Return: eventFilter moves on with focusNextChild, which
    // follows the tab order.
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
    // A dialog can be shown more than once; only the first show fills the fields, so typed text is
    // not overwritten later and the picture is fetched once.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    // On a free area of 1920 by 1080 at 0,0 the centre is 959,539 and that of the 370 by 463
    // dialog is 184,231, so it moves to 775,308.
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());

    m_giris.goster();
    edtKullaniciKodu->setText(m_giris.kod);
    chkLocal->setChecked(m_giris.local);
    chkSifremiHatirla->setChecked(m_giris.sifremiHatirla);
    edtSifre->setText(m_giris.sifre);
    edtSifre->setFocus();
    resmiYukle();

    bx::ui::olcum::satir("giris_ekrani");
    if (bx::ui::olcum::acik() && !bx::ui::olcum::kod().isEmpty()) {
        // The zero timer puts the click after showEvent has returned, so kabul does not run in the
        // middle of showing the window.
        QTimer::singleShot(0, this, [this] {
            edtKullaniciKodu->setText(bx::ui::olcum::kod());
            edtSifre->setText(bx::ui::olcum::sifre());
            btnGiris->click();
        });
    }
}

void TfrmGirisEkrani::resmiYukle()
{
    // The logic's own check and download, off the screen's thread: the
    // built-in picture greets meanwhile.
    const settings::TProperties &p = *m_ctx.properties;
    // The settings are read here, on the screen's thread; the worker gets copies and the shared
    // result, and touches neither the dialog nor the properties.
    const bool acik = p.GirisResmi();
    const QString web = p.CompanyWeb();
    const QString klasor = p.settingsFolder();
    auto sonuc = std::make_shared<signin::GirisEkrani::Resim>();
    QThread *is = QThread::create([acik, web, klasor, sonuc] { *sonuc = signin::GirisEkrani::girisResmi(acik, web, klasor); });
    QPointer<TfrmGirisEkrani> ekran(this);
    // The thread object lives on the screen's thread, so as context it brings this handler there,
    // where widgets may be changed. With the dialog as context the handler, and deleteLater with
    // it, would be lost if the dialog went first; the QPointer covers that case.
    connect(is, &QThread::finished, is, [is, ekran, sonuc] {
        is->deleteLater();
        if (!ekran)
            return;
        bool web = false;
        if (!sonuc->yerlesik) {
            // Fetched: shown; a failed download or a picture that does not load leaves the area empty.
            if (sonuc->resim.isNull()) {
                ekran->imgResim->clear();
            } else {
                // Kept in proportion inside the 370 by 200 label: a picture of 800 by 400 becomes
                // 370 by 185.
                ekran->imgResim->setPixmap(QPixmap::fromImage(sonuc->resim)
                                               .scaled(ekran->imgResim->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
                web = ekran->m_webResmi = true;
            }
        }
        emit ekran->resimYuklendi(web);
    });
    is->start();
}

void TfrmGirisEkrani::alanlariAktar()
{
    // The code loses blanks at both ends; the password is taken as typed, since a blank can be
    // part of it.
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
    // done has already run if the dialog was closed during kabul; a second done would overwrite
    // its result.
    if (m_kapandi)
        return;
    if (kapanir) {
        // kabul can ask for closing without a sign-in, so the result comes from girisYapildi.
        done(m_giris.girisYapildi ? QDialog::Accepted : QDialog::Rejected);
        return;
    }
    // Refused: the code comes back as the logic holds it, and the selected password is replaced by
    // the next typing.
    edtKullaniciKodu->setText(m_giris.kod);
    edtSifre->setFocus();
    edtSifre->selectAll();
}

void TfrmGirisEkrani::done(int r)
{
    if (!m_kapandi) {
        // Set before kapanis, so a nested or later done goes straight to the base class. The
        // fields are copied on cancel too, so kapanis sees the final state of the switches.
        m_kapandi = true;
        alanlariAktar();
        m_giris.kapanis();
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
            // Return is swallowed, otherwise QDialog would press the default button while the user
            // is still in the fields.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmGirisEkrani::lblPortKontrolClick()
{
    // The ports come from the settings: one that cannot be read is an error
    // to report, and the sign-in screen stays.
    try {
        TfrmPortKontrol frm(m_ctx, this);
        frm.exec();
    } catch (const std::exception &e) {
        m_ctx.hata(e);
    }
}

void TfrmGirisEkrani::lblYardimClick()
{
    uzaktanYardim(m_ctx);
}

void TfrmGirisEkrani::uzaktanYardim(signin::AppContext &ctx)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(kYardimProgrami);
    // A missing file and a failed start give the same warning with the full path. The program runs
    // detached and can outlive this process.
    if (!QFile::exists(program) || !QProcess::startDetached(program, {}))
        ctx.dialogs->uyari(QStringLiteral("Uzaktan yardım programı bulunamadı: ") + program, int(dialogs::UyariTip::Dikkat));
}

} // namespace bx::ui
