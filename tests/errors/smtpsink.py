"""SMTP server on loopback for tests: writes each message it accepts to
<outdir>/<n>.eml and refuses recipients whose local part starts with "reddet".
With <certfile> <keyfile> <login> <password> it offers STARTTLS and requires
that login over TLS. Prints the port it listens on, then serves until killed."""
import os
import socket
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


class Sink:
    def __init__(self, outdir):
        self.outdir = outdir
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower().startswith("reddet"):
            return "550 5.1.1 unknown recipient"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        path = os.path.join(self.outdir, "%d.eml" % self.count)
        with open(path + ".part", "wb") as f:
            f.write(envelope.original_content)
        os.replace(path + ".part", path)
        with open(path + ".env", "w") as f:
            f.write(envelope.mail_from + "\n" + "\n".join(envelope.rcpt_tos) + "\n")
        return "250 OK"


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def main():
    outdir = sys.argv[1]
    port = free_port()
    options = {}
    if len(sys.argv) > 2:
        certfile, keyfile, login, password = sys.argv[2:6]
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(certfile, keyfile)

        def authenticator(server, session, envelope, mechanism, auth_data):
            ok = auth_data.login == login.encode() and auth_data.password == password.encode()
            return AuthResult(success=ok)

        options = dict(tls_context=context, require_starttls=True, auth_required=True,
                       authenticator=authenticator)
    controller = Controller(Sink(outdir), hostname="127.0.0.1", port=port, **options)
    controller.start()
    print(port, flush=True)
    try:
        while True:
            time.sleep(3600)
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
