#!/usr/bin/env python3
"""The program as a user meets it: the built `bexora` on an X server of
1366x768 with a window manager, driven from outside with xdotool by the
captions of its windows and by the keyboard alone.

Each demo account of the README signs in as the README says; the demo
customer searches, adds a line and sends the order with the keyboard; a
screenshot shows the whole main window with its status bar.

usage: disaridan.py BEXORA BEXORA_CONFIG ARTIFACT_DIR
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

GENISLIK, YUKSEKLIK = 1366, 768
BEKLEME = 60.0


class Hata(Exception):
    pass


def calistir(*komut, env=None, check=True):
    r = subprocess.run(komut, env=env, capture_output=True, text=True, timeout=300)
    if check and r.returncode != 0:
        raise Hata('%s: %s %s' % (' '.join(komut), r.stdout, r.stderr))
    return r


class Ekran:
    """Xvfb with openbox; xdotool against it."""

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
        self.env['DISPLAY'] = ':' + numara
        self.env.pop('QT_QPA_PLATFORM', None)
        self.env['QT_QPA_PLATFORM'] = 'xcb'
        self.env['HOME'] = klasor
        self.env['XDG_CONFIG_HOME'] = os.path.join(klasor, '.config')
        self.env['XDG_CACHE_HOME'] = os.path.join(klasor, '.cache')
        self.env['XDG_DATA_HOME'] = os.path.join(klasor, '.local')
        self.env['XDG_RUNTIME_DIR'] = os.path.join(klasor, 'run')
        os.makedirs(self.env['XDG_RUNTIME_DIR'], mode=0o700, exist_ok=True)
        self.env['QTWEBENGINE_DISABLE_SANDBOX'] = '1'
        self.env['QTWEBENGINE_CHROMIUM_FLAGS'] = '--no-sandbox --disable-gpu'
        self.wm = subprocess.Popen(['openbox'], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.5)

    def kapat(self):
        for p in (self.wm, self.xvfb):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()

    def xdo(self, *a, check=True):
        return calistir('xdotool', *a, env=self.env, check=check).stdout

    def pencereler(self, pid):
        cikti = self.xdo('search', '--onlyvisible', '--pid', str(pid), '--name', '', check=False)
        sonuc = []
        for kimlik in cikti.split():
            ad = self.xdo('getwindowname', kimlik, check=False).strip()
            sonuc.append((kimlik, ad))
        return sonuc

    def bekle(self, pid, sart, sure=BEKLEME, ne=''):
        """Waits for a visible window of the program whose caption satisfies `sart`."""
        son = time.time() + sure
        while time.time() < son:
            for kimlik, ad in self.pencereler(pid):
                if sart(ad):
                    return kimlik, ad
            time.sleep(0.2)
        raise Hata('no window %s; seen: %s' % (ne, [a for _, a in self.pencereler(pid)]))

    def one(self, kimlik):
        self.xdo('windowactivate', '--sync', kimlik, check=False)
        self.xdo('windowfocus', '--sync', kimlik, check=False)
        time.sleep(0.3)

    def yaz(self, metin):
        self.xdo('type', '--delay', '30', metin)

    def tus(self, *tuslar):
        for t in tuslar:
            self.xdo('key', '--delay', '60', t)
            time.sleep(0.15)

    def geometri(self, kimlik):
        out = self.xdo('getwindowgeometry', '--shell', kimlik)
        g = dict(s.split('=', 1) for s in out.split())
        return int(g['X']), int(g['Y']), int(g['WIDTH']), int(g['HEIGHT'])


class Program:
    """One copy of the program in a folder of its own: its settings file and demo database beside it."""

    def __init__(self, ekran, klasor, bexora, config, sablon):
        self.ekran = ekran
        self.klasor = klasor
        self.bexora = os.path.join(klasor, 'bexora')
        self.config = os.path.join(klasor, 'bexora-config')
        shutil.copy2(bexora, self.bexora)
        shutil.copy2(config, self.config)
        shutil.copy2(sablon, os.path.join(klasor, 'bexora-demo.db'))
        self.p = None

    def terminal(self, tur):
        calistir(self.config, 'terminal', '--no', '1', '--kind', str(tur), env=self.ekran.env)

    def baslat(self):
        self.log = open(os.path.join(self.klasor, 'bexora.log'), 'a')
        self.p = subprocess.Popen([self.bexora], cwd=self.klasor, env=self.ekran.env, stdout=self.log, stderr=self.log)
        return self.p.pid

    def bitir(self):
        if self.p and self.p.poll() is None:
            self.p.terminate()
            try:
                self.p.wait(10)
            except subprocess.TimeoutExpired:
                self.p.kill()
                self.p.wait()
        self.log.close()

    def db(self):
        return sqlite3.connect(os.path.join(self.klasor, 'bexora-demo.db'))


def giris(ekran, pid, kod, sifre):
    kimlik, _ = ekran.bekle(pid, lambda a: a == 'Giriş', ne='"Giriş"')
    ekran.one(kimlik)
    # Code and password; Enter walks the fields to "Giriş", which the last Enter presses.
    # The screen opens on the password box: back to the code first.
    ekran.tus('shift+Tab', 'ctrl+a')
    ekran.yaz(kod)
    ekran.tus('Tab', 'ctrl+a')
    ekran.yaz(sifre)
    ekran.tus('Tab')
    for _ in range(4):
        ad = [a for _, a in ekran.pencereler(pid)]
        if 'Giriş' not in ad:
            return
        ekran.tus('Return')
        time.sleep(0.5)


DIYALOGLAR = ('Giriş', 'Bilgi', 'Uyarı', 'Onay', 'Sepete Ürün Ekleme', 'Siparişi Güncelle', 'Sipariş Bilgi',
              'Şifre Değiştirme', 'Port Kontrol', 'Hata')


def ana_pencere(ekran, pid, baslik):
    return ekran.bekle(pid, lambda a: a == baslik, ne='"%s"' % baslik)


def uyarilari_kapat(ekran, pid, sure=3.0):
    """Closes "Bilgi"/"Uyarı" windows with Enter; their captions are returned."""
    goruldu = []
    son = time.time() + sure
    while time.time() < son:
        acik = [(k, a) for k, a in ekran.pencereler(pid) if a in ('Bilgi', 'Uyarı')]
        if not acik:
            time.sleep(0.2)
            continue
        k, a = acik[0]
        goruldu.append(a)
        ekran.one(k)
        ekran.tus('Return')
        son = time.time() + sure
    return goruldu


def kapat(ekran, pid, program, baslik):
    kimlik, _ = ana_pencere(ekran, pid, baslik)
    ekran.one(kimlik)
    ekran.tus('alt+F4')
    try:
        k, _ = ekran.bekle(pid, lambda a: a == 'Onay', sure=10, ne='"Onay"')
        ekran.one(k)
        ekran.tus('Return')
    except Hata:
        pass
    program.p.wait(20)


def main():
    bexora, config, artifacts = sys.argv[1:4]
    os.makedirs(artifacts, exist_ok=True)
    klasor = tempfile.mkdtemp(prefix='bexora-disaridan-')
    ekran = Ekran(klasor)
    basarisiz = []
    try:
        # One demo database, made by the program's own configuration tool.
        hazir = os.path.join(klasor, 'hazirlik')
        os.makedirs(hazir)
        shutil.copy2(config, os.path.join(hazir, 'bexora-config'))
        calistir(os.path.join(hazir, 'bexora-config'), 'demo', '--items', '300', env=ekran.env)
        sablon = os.path.join(hazir, 'bexora-demo.db')
        with sqlite3.connect(sablon) as c:
            baslik = c.execute('SELECT PRG_BASLIK FROM TB_AYARLAR').fetchone()
        baslik = baslik[0] if baslik and baslik[0] else 'Bexora'

        hesaplar = [
            # code, password, terminal kind, what follows the sign-in
            ('120.01.0001', '1234', 0, 'siparis'),
            ('120.01.0002', 'sifre', 0, 'sifre_degistir'),
            ('120.01.0003', '1234', 0, 'ana'),
            ('P01', '1234', 1, 'cari_sec'),
            ('D01', '1234', 1, 'ana'),
        ]
        for kod, sifre, tur, sonra in hesaplar:
            yer = os.path.join(klasor, kod)
            os.makedirs(yer)
            program = Program(ekran, yer, bexora, config, sablon)
            try:
                program.terminal(tur)
                pid = program.baslat()
                giris(ekran, pid, kod, sifre)
                if sonra == 'sifre_degistir':
                    k, _ = ekran.bekle(pid, lambda a: a == 'Şifre Değiştirme', ne='"Şifre Değiştirme"')
                    ekran.one(k)
                    ekran.tus('Escape')
                    program.p.wait(20)
                    print('%s: the password change is asked for' % kod)
                    continue
                if sonra == 'cari_sec':
                    # The customer pick: search with no condition, take the first row with Enter.
                    k, ad = ekran.bekle(pid, lambda a: a not in DIYALOGLAR and a != baslik and a != '', ne='customer pick')
                    ekran.one(k)
                    ekran.tus('Return')
                    time.sleep(1.0)
                    ekran.tus('Return')
                uyarilari_kapat(ekran, pid)
                kimlik, _ = ana_pencere(ekran, pid, baslik)
                print('%s: signed in, main window "%s"' % (kod, baslik))
                if sonra == 'siparis':
                    siparis(ekran, pid, program, kimlik, artifacts)
                kapat(ekran, pid, program, baslik)
            except Exception as e:  # noqa: BLE001 - every account is tried
                basarisiz.append('%s: %s' % (kod, e))
                calistir('scrot', '-o', os.path.join(artifacts, 'disaridan-%s.png' % kod), env=ekran.env, check=False)
            finally:
                program.bitir()
                with open(os.path.join(yer, 'bexora.log')) as f:
                    gunluk = f.read().strip()
                if gunluk:
                    print('--- %s log ---\n%s' % (kod, gunluk[-3000:]))
    finally:
        ekran.kapat()
        shutil.rmtree(klasor, ignore_errors=True)
    if basarisiz:
        print('\n'.join(basarisiz), flush=True)
        return 1
    return 0


def siparis(ekran, pid, program, kimlik, artifacts):
    """Search, add a line and send the order with the keyboard alone."""
    with program.db() as c:
        stok = c.execute("SELECT STOK_KODU FROM VW_SATIS WHERE CARI_KOD='120.01.0001' AND LISTE_FIAT > 0"
                         " ORDER BY STOK_KODU LIMIT 1").fetchone()[0]
        once = c.execute('SELECT COUNT(*) FROM tb_siparis').fetchone()[0]
        c.execute("DELETE FROM tb_sepet WHERE cari_kodu='120.01.0001'")

    # The whole window on the screen, status bar included.
    x, y, w, h = ekran.geometri(kimlik)
    if x < 0 or y < 0 or x + w > GENISLIK or y + h > YUKSEKLIK:
        raise Hata('main window %dx%d at %d,%d runs off the %dx%d screen' % (w, h, x, y, GENISLIK, YUKSEKLIK))
    calistir('scrot', '-o', os.path.join(artifacts, 'ana_pencere_1366x768.png'), env=ekran.env)

    ekran.one(kimlik)
    ekran.tus('ctrl+f')
    ekran.yaz(stok)
    ekran.tus('Return')
    time.sleep(2.0)
    ekran.one(kimlik)
    # The result list has the keyboard: Enter opens the line editor on the row.
    ekran.tus('Return')
    k, _ = ekran.bekle(pid, lambda a: a == 'Sepete Ürün Ekleme', sure=20, ne='"Sepete Ürün Ekleme"')
    ekran.one(k)
    ekran.tus('ctrl+a')
    ekran.yaz('3')
    ekran.tus('Return')
    uyarilari_kapat(ekran, pid, 2.0)
    with program.db() as c:
        satir = c.execute("SELECT miktar FROM tb_sepet WHERE cari_kodu='120.01.0001' AND stok_kodu=?", (stok,)).fetchone()
    if not satir or float(satir[0]) != 3:
        raise Hata('no basket line of 3 %s: %s' % (stok, satir))

    ekran.one(kimlik)
    ekran.tus('ctrl+s', 'F9')
    k, _ = ekran.bekle(pid, lambda a: a == 'Sipariş Bilgi', sure=20, ne='"Sipariş Bilgi"')
    ekran.one(k)
    ekran.tus('Down', 'Return')
    goruldu = uyarilari_kapat(ekran, pid, 5.0)
    with program.db() as c:
        sonra = c.execute('SELECT COUNT(*) FROM tb_siparis').fetchone()[0]
    if sonra != once + 1:
        raise Hata('the order was not recorded (%d -> %d; windows seen: %s)' % (once, sonra, goruldu))
    print('120.01.0001: order sent with the keyboard (%s)' % stok)


if __name__ == '__main__':
    sys.exit(main())
