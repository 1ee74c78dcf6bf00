#!/bin/sh
# Creates a development CA and a server certificate for 127.0.0.1/localhost,
# signed by it, in the directory given as the only argument. The files stay in
# the build tree; nothing here is meant for deployment.
set -eu
OPENSSL=${OPENSSL:-openssl}

out=${1:?usage: make-dev-certs.sh OUTPUT_DIR}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

umask 077
"$OPENSSL" req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -noenc \
  -keyout "$work/ca-key.pem" -out "$work/ca.pem" -days 3650 -sha256 \
  -subj "/O=Qelora Development/CN=Qelora Development CA" \
  -addext "basicConstraints=critical,CA:TRUE" \
  -addext "keyUsage=critical,keyCertSign,cRLSign" \
  -addext "subjectKeyIdentifier=hash" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }

"$OPENSSL" req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -noenc \
  -keyout "$work/server-key.pem" -out "$work/server.csr" \
  -subj "/O=Qelora Development/CN=127.0.0.1" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }

cat >"$work/server.ext" <<'EXT'
basicConstraints=critical,CA:FALSE
keyUsage=critical,digitalSignature,keyEncipherment
extendedKeyUsage=serverAuth
subjectAltName=IP:127.0.0.1,DNS:localhost
subjectKeyIdentifier=hash
authorityKeyIdentifier=keyid,issuer
EXT

"$OPENSSL" x509 -req -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca-key.pem" \
  -CAcreateserial -out "$work/server.pem" -days 825 -sha256 \
  -extfile "$work/server.ext" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }

"$OPENSSL" verify -CAfile "$work/ca.pem" -purpose sslserver "$work/server.pem" >/dev/null

# The certificates are public; the keys stay readable by the owner only.
chmod 644 "$work/ca.pem" "$work/server.pem"
for f in ca.pem ca-key.pem server.pem server-key.pem; do
  mv -f "$work/$f" "$out/$f"
done
