#!/usr/bin/env python3
"""The program as a user meets it: the built `bexora` on an X server of
1366x768 with a window manager, driven from outside with xdotool by the
captions of its windows and by the keyboard alone.

Each demo account of the README signs in as the README says (the terminal's
kind set with `bexora-config terminal` as the README shows); the demo customer
searches, adds a line and sends the order with the keyboard, and the order is
looked up in the database; a screenshot shows the whole main window with its
status bar. Any step that does not come out as expected fails the run.

usage: disaridan.py BUILD_DIR [ARTIFACT_DIR]
(ARTIFACT_DIR defaults to $BEXORA_ARTIFACTS/disaridan)
"""
import builtins
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

GENISLIK, YUKSEKLIK = 1366, 768
BEKLEME = 20.0           # longest wait for one window
_t0 = time.time()


def print(*a, **k):  # noqa: A001 - every line with its second, at once
    k.setdefault('flush', True)
    builtins.print('[%5.1f]' % (time.time() - _t0), *a, **k)


class Hata(Exception):
    pass


def calistir(*komut, env=None, check=True, cwd=None):
    r = subprocess.run(komut, env=env, cwd=cwd, capture_output=True, text=True, timeout=60)
    if check and r.returncode != 0:
        raise Hata('%s: %s %s' % (' '.join(komut), r.stdout, r.stderr))
    return r


def bekle_ki(sart, sure, ne):
    son = time.time() + sure
    while True:
        sonuc = sart()
        if sonuc:
            return sonuc
        if time.time() > son:
            raise Hata('timed out waiting for %s' % ne)
        time.sleep(0.1)


class Ekran:
    """Xvfb with openbox in a folder of its own; xdotool against it."""

    def __init__(self, klasor):
        self.env = dict(os.environ)
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(w), '-screen', '0', '%dx%dx24' % (GENISLIK, YUKSEKLIK),
                                      '-nolisten', 'tcp'], pass_fds=(w,), stderr=subprocess.DEVNULL)
        os.close(w)
        with os.fdopen(r) as f:
            numara = f.readline().strip()
        if not numara:
            raise Hata('Xvfb did not start')
        self.wm = None
        self.env.update({
            'DISPLAY': ':' + numara, 'QT_QPA_PLATFORM': 'xcb', 'HOME': klasor,
            'XDG_CONFIG_HOME': os.path.join(klasor, '.config'), 'XDG_CACHE_HOME': os.path.join(klasor, '.cache'),
            'XDG_DATA_HOME': os.path.join(klasor, '.local'), 'XDG_RUNTIME_DIR': os.path.join(klasor, 'run'),
            'QTWEBENGINE_DISABLE_SANDBOX': '1', 'QTWEBENGINE_CHROMIUM_FLAGS': '--no-sandbox --disable-gpu',
            'LANG': 'C.UTF-8',
        })
        for k in ('QT_QPA_PLATFORMTHEME', 'QT_ACCESSIBILITY', 'WAYLAND_DISPLAY', 'BEXORA_OLCUM'):
            self.env.pop(k, None)
        os.makedirs(self.env['XDG_RUNTIME_DIR'], mode=0o700, exist_ok=True)
        self.wm = subprocess.Popen(['openbox'], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The window manager is up once it announces itself on the root window.
        bekle_ki(lambda: '_NET_SUPPORTING_WM_CHECK(WINDOW)' in
                 calistir('xprop', '-root', '_NET_SUPPORTING_WM_CHECK', env=self.env, check=False).stdout,
                 10, 'the window manager')

    def kapat(self):
        for p in (self.wm, self.xvfb):
            if p is None:
                continue
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()

    def xdo(self, *a, check=True):
        return calistir('xdotool', *a, env=self.env, check=check).stdout

    def pencereler(self, pid):
        """The program's visible windows that have a caption: [(id, caption)]."""
        cikti = self.xdo('search', '--onlyvisible', '--pid', str(pid), '--name', '.', check=False)
        sonuc = []
        for kimlik in cikti.split():
            ad = self.xdo('getwindowname', kimlik, check=False).strip()
            if ad and ad != 'Openbox':
                sonuc.append((kimlik, ad))
        return sonuc

    def cercevesiz(self, kimlik):
        r = calistir('xprop', '-id', kimlik, '_NET_FRAME_EXTENTS', env=self.env, check=False).stdout
        return '= 0, 0, 0, 0' in r or 'not found' in r

    def one(self, kimlik):
        """Brings a window forward and waits until it has the keyboard."""
        for _ in range(3):
            self.xdo('windowactivate', '--sync', kimlik, check=False)
            try:
                bekle_ki(lambda: self.xdo('getactivewindow', check=False).strip() == kimlik, 3, 'focus')
                return
            except Hata:
                self.xdo('windowfocus', '--sync', kimlik, check=False)
        raise Hata('window %s never got the keyboard' % kimlik)

    def yaz(self, metin):
        self.xdo('type', '--delay', '25', metin)

    def tus(self, *tuslar):
        for t in tuslar:
            self.xdo('key', '--delay', '40', t)

    def cerceve(self, kimlik):
        """The window with its frame on the screen: x, y, width, height."""
        bilgi = calistir('xwininfo', '-id', kimlik, env=self.env).stdout
        d = {}
        for satir in bilgi.splitlines():
            if ':' in satir:
                a, b = satir.split(':', 1)
                d[a.strip()] = b.strip()
        x, y = int(d['Absolute upper-left X']), int(d['Absolute upper-left Y'])
        w, h = int(d['Width']), int(d['Height'])
        ext = calistir('xprop', '-id', kimlik, '_NET_FRAME_EXTENTS', env=self.env).stdout
        sol, sag, ust, alt = [int(v) for v in ext.split('=')[1].split(',')]
        return x - sol, y - ust, w + sol + sag, h + ust + alt

    def ekran_goruntusu(self, dosya):
        calistir('scrot', '-o', dosya, env=self.env)


class Program:
    """One copy of the program in a folder of its own: its settings file and demo database beside it."""

    def __init__(self, ekran, klasor, derleme, sablon):
        self.ekran = ekran
        self.klasor = klasor
        for ad in ('bexora', 'bexora-config', 'DElsttrk.ini'):
            shutil.copy2(os.path.join(derleme, ad), klasor)
        shutil.copy2(sablon, os.path.join(klasor, 'bexora-demo.db'))
        self.p = None
        self.log = None

    def config(self, *a):
        return calistir(os.path.join(self.klasor, 'bexora-config'), *a, env=self.ekran.env, cwd=self.klasor).stdout

    def baslat(self):
        self.log = open(os.path.join(self.klasor, 'bexora.log'), 'a')
        self.p = subprocess.Popen([os.path.join(self.klasor, 'bexora')], cwd=self.klasor, env=self.ekran.env,
                                  stdout=self.log, stderr=self.log)
        return self.p.pid

    def calisiyor(self):
        return self.p is not None and self.p.poll() is None

    def bitir(self):
        if self.calisiyor():
            self.p.terminate()
            try:
                self.p.wait(10)
            except subprocess.TimeoutExpired:
                self.p.kill()
                self.p.wait()
        if self.log:
            self.log.close()

    def db(self):
        # Read-only while the program runs: the program's own connection stays the only writer.
        return sqlite3.connect('file:%s?mode=ro' % os.path.join(self.klasor, 'bexora-demo.db'), uri=True)


class Surucu:
    """Steps through the program's windows by caption. Warnings and questions
    that come up on the way are answered with Enter (their captions kept), the
    server's frameless messages closed with Escape."""

    ONAYLANIR = ('Uyarı', 'Bilgi', 'Onay')

    def __init__(self, ekran, program, pid):
        self.ekran = ekran
        self.program = program
        self.pid = pid
        self.goruldu = []

    def bekle(self, hedef, sure=BEKLEME, ne=None):
        """Waits for a window whose caption is `hedef` (or satisfies it),
        answering what stands in the way; returns its id."""
        uygun = hedef if callable(hedef) else (lambda a: a == hedef)
        son = time.time() + sure
        while time.time() < son:
            if not self.program.calisiyor():
                raise Hata('the program ended (code %s) waiting for %s' % (self.program.p.returncode, ne or hedef))
            acik = self.ekran.pencereler(self.pid)
            for kimlik, ad in acik:
                if uygun(ad) and not any(a in self.ONAYLANIR for _, a in acik if not uygun(a)):
                    return kimlik
            for kimlik, ad in acik:
                if uygun(ad):
                    continue
                if ad in self.ONAYLANIR:
                    self.goruldu.append(ad)
                    self.ekran.one(kimlik)
                    self.ekran.tus('Return')
                    bekle_ki(lambda: kimlik not in dict(self.ekran.pencereler(self.pid)), 5, '"%s" to close' % ad)
                    break
                if self.ekran.cercevesiz(kimlik):
                    self.goruldu.append(ad)
                    self.ekran.one(kimlik)
                    self.ekran.tus('Escape')
                    bekle_ki(lambda: kimlik not in dict(self.ekran.pencereler(self.pid)), 5, '"%s" to close' % ad)
                    break
            else:
                time.sleep(0.15)
        raise Hata('no window %s; open: %s; answered on the way: %s'
                   % (ne or '"%s"' % hedef, [a for _, a in self.ekran.pencereler(self.pid)], self.goruldu))

    def gitti(self, kimlik, sure=BEKLEME):
        bekle_ki(lambda: kimlik not in dict(self.ekran.pencereler(self.pid)), sure, 'window %s to close' % kimlik)


def giris(s, kod, sifre):
    kimlik = s.bekle('Giriş')
    s.ekran.one(kimlik)
    # The screen opens on the password box: back to the code, then Tab to the
    # password; Enter walks the fields to "Giriş", which the last Enter presses.
    s.ekran.tus('shift+Tab', 'ctrl+a')
    s.ekran.yaz(kod)
    s.ekran.tus('Tab', 'ctrl+a')
    s.ekran.yaz(sifre)
    for _ in range(5):
        if kimlik not in dict(s.ekran.pencereler(s.pid)):
            return
        s.ekran.tus('Return')
        time.sleep(0.3)
    raise Hata('"Giriş" is still open after Enter')


def ana_pencere(s, baslik):
    kimlik = s.bekle(baslik, ne='the main window "%s"' % baslik)
    s.ekran.one(kimlik)
    return kimlik


def kapat(s, baslik):
    kimlik = ana_pencere(s, baslik)
    s.ekran.tus('alt+F4')
    # "Programdan çıkmak istiyor musunuz" or the like is answered with Enter.
    son = time.time() + 15
    while s.program.calisiyor() and time.time() < son:
        for k, ad in s.ekran.pencereler(s.pid):
            if ad in Surucu.ONAYLANIR:
                s.ekran.one(k)
                s.ekran.tus('Return')
        time.sleep(0.2)
    if s.program.calisiyor():
        raise Hata('the program did not end after Alt+F4')


def pencere_ekranda(s, kimlik, artifacts, ad):
    """The whole main window on the screen, status bar included, and its picture."""
    x, y, w, h = s.ekran.cerceve(kimlik)
    if x < 0 or y < 0 or x + w > GENISLIK or y + h > YUKSEKLIK:
        raise Hata('main window %dx%d at %d,%d runs off the %dx%d screen' % (w, h, x, y, GENISLIK, YUKSEKLIK))
    s.ekran.ekran_goruntusu(os.path.join(artifacts, ad))
    print('  main window %dx%d at %d,%d with its frame; picture %s' % (w, h, x, y, ad))


def siparis(s, baslik, artifacts):
    """Search, add a line and send the order with the keyboard alone."""
    kod = '120.01.0001'
    with s.program.db() as c:
        stok, adet = c.execute(
            "SELECT STOK_KODU, MAX(1, CAST(BR1_PAYDA AS INTEGER)) FROM VW_SATIS WHERE CARI_KOD=? AND LISTE_FIAT > 0"
            " AND STOK_DURUM LIKE '1%' AND STOK_KODU NOT IN (SELECT stok_kodu FROM tb_sepet)"
            " ORDER BY STOK_KODU LIMIT 1", (kod,)).fetchone()
        once = c.execute('SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu=?', (kod,)).fetchone()[0]
    kimlik = ana_pencere(s, baslik)
    pencere_ekranda(s, kimlik, artifacts, 'ana_pencere_1366x768.png')

    def aramalar():
        with s.program.db() as c:
            return c.execute('SELECT COUNT(*) FROM TB_ARAMA').fetchone()[0]
    aranan = aramalar()
    # Ctrl+F: the quick search box; Enter searches and the list takes the keyboard.
    s.ekran.tus('ctrl+f', 'ctrl+a')
    s.ekran.yaz(stok)
    s.ekran.tus('Return')
    # The search is done once it is in the search log.
    bekle_ki(lambda: aramalar() > aranan, 10, 'the search to be logged')
    # Enter on the row: the line editor (after any question about the stock).
    ana_pencere(s, baslik)
    s.ekran.tus('Return')
    editor = s.bekle('Sepete Ürün Ekleme')
    s.ekran.one(editor)
    s.ekran.tus('ctrl+a')
    s.ekran.yaz(str(adet))
    s.ekran.tus('Return')
    s.gitti(editor)
    ana_pencere(s, baslik)

    def satir():
        with s.program.db() as c:
            return c.execute("SELECT miktar FROM tb_sepet WHERE cari_kodu=? AND stok_kodu=?", (kod, stok)).fetchone()
    r = bekle_ki(satir, 5, 'the basket line of %s' % stok)
    if float(r[0]) != adet:
        raise Hata('basket line of %s holds %s, %d typed' % (stok, r[0], adet))
    print('  %s x %d in the basket' % (stok, adet))

    # Ctrl+S: the basket; F9 sends. The shipping way is picked with the arrow keys.
    s.ekran.tus('ctrl+s')
    time.sleep(0.3)
    s.ekran.tus('F9')
    bilgi = s.bekle('Sipariş Bilgi')
    s.ekran.one(bilgi)
    s.ekran.tus('Down', 'Return')
    s.gitti(bilgi)
    ana_pencere(s, baslik)

    def gonderildi():
        with s.program.db() as c:
            return c.execute('SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu=?', (kod,)).fetchone()[0] > once
    bekle_ki(gonderildi, 10, 'the order row of %s' % kod)
    with s.program.db() as c:
        kalan = c.execute("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu=? AND stok_kodu=?", (kod, stok)).fetchone()[0]
    if kalan:
        raise Hata('the sent line of %s is still in the basket' % stok)
    print('  order sent with the keyboard; answered on the way: %s' % s.goruldu)


def sifre_degistir(s, eski, yeni):
    kimlik = s.bekle('Şifre Değiştirme')
    s.ekran.one(kimlik)
    s.ekran.yaz(eski)
    s.ekran.tus('Tab')
    s.ekran.yaz(yeni)
    s.ekran.tus('Tab')
    s.ekran.yaz(yeni)
    # Enter walks on to "Tamam", as on the sign-in screen.
    for _ in range(3):
        if kimlik not in dict(s.ekran.pencereler(s.pid)):
            return
        s.ekran.tus('Return')
        time.sleep(0.3)
    s.gitti(kimlik, 5)


def cari_sec(s):
    """The customer pick of a representative terminal: Enter searches, Enter takes the first row."""
    kimlik = s.bekle('Cari Rehber')
    s.ekran.one(kimlik)
    s.ekran.tus('Return')
    time.sleep(0.5)
    s.ekran.one(kimlik)
    s.ekran.tus('Return')
    s.gitti(kimlik)


def main():
    derleme = sys.argv[1]
    artifacts = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
        os.environ.get('BEXORA_ARTIFACTS', tempfile.gettempdir()), 'disaridan')
    os.makedirs(artifacts, exist_ok=True)
    klasor = tempfile.mkdtemp(prefix='bexora-disaridan-')
    ekran = None
    basarisiz = []
    try:
        ekran = Ekran(klasor)
        # One demo database, made by the program's own configuration tool.
        hazir = os.path.join(klasor, 'hazirlik')
        os.makedirs(hazir)
        shutil.copy2(os.path.join(derleme, 'bexora-config'), hazir)
        calistir(os.path.join(hazir, 'bexora-config'), 'demo', '--items', '300', env=ekran.env, cwd=hazir)
        sablon = os.path.join(hazir, 'bexora-demo.db')
        with sqlite3.connect(sablon) as c:
            satir = c.execute('SELECT PRG_BASLIK FROM TB_AYARLAR').fetchone()
        baslik = satir[0] if satir and satir[0] else 'Bexora'

        # The README's accounts: code, password, terminal kind, what follows the sign-in.
        hesaplar = [
            ('120.01.0001', '1234', 0, 'siparis'),
            ('120.01.0002', 'sifre', 0, 'sifre_degistir'),
            ('120.01.0003', '1234', 0, None),
            ('P01', '1234', 1, 'cari_sec'),
            ('D01', '1234', 1, 'cari_sec'),
        ]
        for kod, sifre, tur, sonra in hesaplar:
            yer = os.path.join(klasor, kod)
            os.makedirs(yer)
            program = Program(ekran, yer, derleme, sablon)
            print('%s: terminal kind %d, sign-in' % (kod, tur))
            try:
                program.config('terminal', '--no', '1', '--kind', str(tur))
                s = Surucu(ekran, program, program.baslat())
                giris(s, kod, sifre)
                if sonra == 'sifre_degistir':
                    with program.db() as c:
                        eski = c.execute('SELECT sifre1 FROM tb_carisabit WHERE cari_kod=?', (kod,)).fetchone()
                    sifre_degistir(s, sifre, 'Yeni5678')
                    with program.db() as c:
                        yeni = c.execute('SELECT sifre1 FROM tb_carisabit WHERE cari_kod=?', (kod,)).fetchone()
                    if not eski or not yeni or yeni[0] == eski[0]:
                        raise Hata('the new password was not stored (%s -> %s)' % (eski, yeni))
                elif sonra == 'cari_sec':
                    cari_sec(s)
                ana_pencere(s, baslik)
                print('  signed in: the main window "%s"; answered on the way: %s' % (baslik, s.goruldu))
                if sonra == 'siparis':
                    siparis(s, baslik, artifacts)
                kapat(s, baslik)
                print('  closed')
            except Exception as e:  # noqa: BLE001 - every account is tried, each failure reported
                basarisiz.append('%s: %s' % (kod, e))
                print('  FAILED: %s' % e)
                try:
                    ekran.ekran_goruntusu(os.path.join(artifacts, 'disaridan-hata-%s.png' % kod))
                except Exception:  # noqa: BLE001
                    pass
                program.bitir()
                with open(os.path.join(yer, 'bexora.log'), errors='replace') as f:
                    gunluk = f.read().strip()
                if gunluk:
                    print('--- %s: the program wrote ---\n%s' % (kod, gunluk[-3000:]))
            finally:
                program.bitir()
    finally:
        if ekran:
            ekran.kapat()
        shutil.rmtree(klasor, ignore_errors=True)
    if basarisiz:
        print('FAILED:\n' + '\n'.join(basarisiz))
        return 1
    print('all accounts signed in; the order went with the keyboard alone')
    return 0


if __name__ == '__main__':
    sys.exit(main())
