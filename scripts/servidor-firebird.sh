#!/usr/bin/env bash
# A Firebird 3 server of one test run's own, on 127.0.0.1 and a free port, with its own
# configuration, lock folder and security database in the folder given; it never touches the
# system's service, and parallel runs never share anything.
#
#   servidor-firebird.sh inicia PASTA   starts it; PASTA/ambiente then holds the variables the
#                                       server tests read (address, users and passwords)
#   servidor-firebird.sh para PASTA     stops it and empties PASTA
#
# Without the server package, "inicia" writes the reason to PASTA/ambiente as
# TK_FB_SERVIDOR_AUSENTE and ends with status 2, so the server tests report themselves skipped.
set -euo pipefail

acao=${1:-}
PASTA=${2:-}
if [ -z "$acao" ] || [ -z "$PASTA" ]; then
    echo "uso: $0 inicia|para PASTA" >&2
    exit 1
fi
BASE=/usr/lib/x86_64-linux-gnu/firebird/3.0
SERVIDOR=/usr/sbin/firebird

para() {
    if [ -f "$PASTA/pid" ]; then
        local pid
        pid=$(cat "$PASTA/pid")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
    rm -rf "$PASTA"
}

ausente() {
    mkdir -p "$PASTA"
    printf 'TK_FB_SERVIDOR_AUSENTE=%q\n' "$1" >"$PASTA/ambiente"
    echo "Servidor Firebird de teste não iniciado: $1" >&2
    exit 2
}

# Letters and digits only: the passwords go into SQL statements and settings files as literals.
senha() {
    python3 -c 'import secrets; print(secrets.token_hex(12))'
}

porta_livre() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

escutando() {
    python3 -c 'import socket, sys; s = socket.socket(); s.settimeout(0.2); sys.exit(s.connect_ex(("127.0.0.1", int(sys.argv[1]))))' "$1"
}

inicia() {
    [ -x "$SERVIDOR" ] || ausente "o pacote firebird3.0-server não está instalado ($SERVIDOR ausente)"
    [ -d "$BASE/plugins" ] || ausente "os módulos do Firebird não estão em $BASE"
    mkdir -p "$PASTA/trava" "$PASTA/bancos"
    chmod 700 "$PASTA"
    for item in plugins lib UDF firebird.msg; do
        [ -e "$BASE/$item" ] && ln -sfn "$BASE/$item" "$PASTA/$item"
    done
    # The installed character-set settings name the module under this root; a link to it is
    # refused, so it is copied (every WIN1252 database needs it).
    mkdir -p "$PASTA/intl"
    cp "$BASE/intl/libfbintl.so" "$PASTA/intl/libfbintl.so"
    cp "$BASE/plugins.conf" "$PASTA/plugins.conf"
    : >"$PASTA/databases.conf"

    local senha_sysdba senha_posto
    senha_sysdba=$(senha)
    senha_posto=$(senha)
    # The security database, made through the embedded engine before the server exists.
    (
        umask 077
        cat >"$PASTA/firebird.conf" <<EOF
SecurityDatabase = $PASTA/security3.fdb
ServerMode = Super
AuthServer = Srp
UserManager = Srp
RemoteBindAddress = 127.0.0.1
# Tests wait for a deadlock to be found: a second instead of ten.
DeadlockTimeout = 1
EOF
        cat >"$PASTA/usuarios.sql" <<EOF
CREATE DATABASE '$PASTA/security3.fdb' USER SYSDBA;
CREATE USER SYSDBA PASSWORD '$senha_sysdba';
CREATE USER TKPOSTO PASSWORD '$senha_posto';
COMMIT;
EOF
        FIREBIRD=$PASTA FIREBIRD_LOCK=$PASTA/trava isql-fb -q -i "$PASTA/usuarios.sql" >"$PASTA/usuarios.log" 2>&1
    ) || ausente "não foi possível criar o banco de segurança: $(tr '\n' ' ' <"$PASTA/usuarios.log")"
    rm -f "$PASTA/usuarios.sql"
    # A workstation user that is not the owner of the databases may still create them.
    cat >"$PASTA/concessao.sql" <<EOF
CONNECT '$PASTA/security3.fdb' USER SYSDBA;
GRANT CREATE DATABASE TO USER TKPOSTO;
COMMIT;
EOF
    FIREBIRD=$PASTA FIREBIRD_LOCK=$PASTA/trava isql-fb -q -i "$PASTA/concessao.sql" >>"$PASTA/usuarios.log" 2>&1 ||
        ausente "não foi possível conceder a criação de bancos: $(tr '\n' ' ' <"$PASTA/usuarios.log")"
    rm -f "$PASTA/concessao.sql"

    local porta=""
    for _ in 1 2 3 4 5; do
        porta=$(porta_livre)
        sed -i '/^RemoteServicePort/d' "$PASTA/firebird.conf"
        echo "RemoteServicePort = $porta" >>"$PASTA/firebird.conf"
        FIREBIRD=$PASTA FIREBIRD_LOCK=$PASTA/trava setsid "$SERVIDOR" >"$PASTA/servidor.log" 2>&1 </dev/null &
        echo $! >"$PASTA/pid"
        for _ in $(seq 100); do
            escutando "$porta" && break
            kill -0 "$(cat "$PASTA/pid")" 2>/dev/null || break
            sleep 0.05
        done
        if escutando "$porta"; then
            {
                echo "TK_FB_SERVIDOR=127.0.0.1/$porta"
                echo "TK_FB_PORTA=$porta"
                echo "TK_FB_SENHA_SYSDBA=$senha_sysdba"
                echo "TK_FB_USUARIO_POSTO=TKPOSTO"
                echo "TK_FB_SENHA_POSTO=$senha_posto"
            } >"$PASTA/ambiente"
            chmod 600 "$PASTA/ambiente"
            echo "Servidor Firebird de teste em 127.0.0.1, porta $porta"
            return 0
        fi
        kill "$(cat "$PASTA/pid")" 2>/dev/null || true
        rm -f "$PASTA/pid"
    done
    ausente "o servidor não passou a atender em 127.0.0.1: $(tr '\n' ' ' <"$PASTA/servidor.log")"
}

case "$acao" in
inicia) inicia ;;
para) para ;;
*)
    echo "uso: $0 inicia|para PASTA" >&2
    exit 1
    ;;
esac
