#include "platform/db/FbConexao.h"

#include "platform/db/FbInterno.h"

#include <QStringList>

#include <atomic>
#include <utility>

#include <ibase.h>

using namespace Qt::StringLiterals;
using namespace FbInterno;

namespace {
struct TDescartaConstrutor
{
    void operator()(Firebird::IXpbBuilder *pConstrutor) const { pConstrutor->dispose(); }
};
/// Disposed on every path, a failed insertion included.
using TConstrutorDpb = std::unique_ptr<Firebird::IXpbBuilder, TDescartaConstrutor>;

TConstrutorDpb dpb(TStatus &pStatus, const TFbParametros &pParametros)
{
    TConstrutorDpb b(util()->getXpbBuilder(&pStatus, Firebird::IXpbBuilder::DPB, nullptr, 0));
    pStatus.Verifica();
    b->insertString(&pStatus, isc_dpb_user_name, pParametros.Usuario.toUtf8().constData());
    b->insertString(&pStatus, isc_dpb_password, pParametros.Senha.toUtf8().constData());
    b->insertString(&pStatus, isc_dpb_lc_ctype, pParametros.CharSet.toLatin1().constData());
    b->insertInt(&pStatus, isc_dpb_sql_dialect, pParametros.Dialeto);
    pStatus.Verifica();
    return b;
}

QByteArray caminhoDoBanco(const QString &pBanco)
{
    return pBanco.toLocal8Bit();
}
} // namespace

struct TFbConexao::Impl
{
    TFbParametros parametros;
    Firebird::IAttachment *anexo = nullptr;
    Firebird::ITransaction *transacao = nullptr;
    quint64 geracao = 0;
    quint64 numeroTransacao = 0;

    void solta() noexcept
    {
        TStatus status;
        if (transacao)
            desfaz(std::exchange(transacao, nullptr), status);
        if (anexo) {
            anexo->detach(&status);
            if (status.Falhou())
                anexo->release();
            anexo = nullptr;
        }
        ++geracao;
    }

    Firebird::IAttachment *exigeAnexo() const
    {
        if (!anexo)
            throw EBancoDados(u"A conexão com o banco de dados não está aberta."_s, {});
        return anexo;
    }
};

TFbConexao::TFbConexao()
    : d(std::make_unique<Impl>())
{}

TFbConexao::~TFbConexao()
{
    d->solta();
}

void TFbConexao::Abre(const TFbParametros &pParametros)
{
    d->solta();
    d->parametros = pParametros;
    TStatus status;
    const TConstrutorDpb b = dpb(status, pParametros);
    anexa(b.get());
}

void TFbConexao::LigaEscritaForcada()
{
    d->exigeAnexo();
    d->solta();
    TStatus status;
    const TConstrutorDpb b = dpb(status, d->parametros);
    b->insertInt(&status, isc_dpb_force_write, 1);
    status.Verifica();
    anexa(b.get());
}

void TFbConexao::anexa(Firebird::IXpbBuilder *pDpb)
{
    TStatus status;
    Firebird::IProvider *provedor = mestre()->getDispatcher();
    d->anexo = provedor->attachDatabase(&status, caminhoDoBanco(d->parametros.Banco).constData(),
                                        pDpb->getBufferLength(&status), pDpb->getBuffer(&status));
    provedor->release();
    d->anexo = status.Falhou() ? nullptr : d->anexo;
    status.Verifica();
}

void TFbConexao::CriaBanco(const TFbParametros &pParametros, int pTamanhoPagina,
                           bool pEscritaForcada)
{
    d->solta();
    d->parametros = pParametros;
    TStatus status;
    const TConstrutorDpb b = dpb(status, pParametros);
    b->insertInt(&status, isc_dpb_page_size, pTamanhoPagina);
    b->insertString(&status, isc_dpb_set_db_charset, pParametros.CharSet.toLatin1().constData());
    b->insertInt(&status, isc_dpb_set_db_sql_dialect, pParametros.Dialeto);
    b->insertInt(&status, isc_dpb_force_write, pEscritaForcada ? 1 : 0);
    status.Verifica();
    Firebird::IProvider *provedor = mestre()->getDispatcher();
    d->anexo = provedor->createDatabase(&status, caminhoDoBanco(pParametros.Banco).constData(),
                                        b->getBufferLength(&status), b->getBuffer(&status));
    provedor->release();
    d->anexo = status.Falhou() ? nullptr : d->anexo;
    status.Verifica();
}

void TFbConexao::ApagaBanco()
{
    Firebird::IAttachment *anexo = d->exigeAnexo();
    TStatus status;
    if (d->transacao) {
        d->transacao->rollback(&status);
        d->transacao = status.Falhou() ? d->transacao : nullptr;
        status.Verifica();
    }
    anexo->dropDatabase(&status);
    status.Verifica();
    d->anexo = nullptr;
    ++d->geracao;
}

void TFbConexao::Fecha() noexcept
{
    d->solta();
}

bool TFbConexao::Aberta() const
{
    return d->anexo != nullptr;
}

const TFbParametros &TFbConexao::Parametros() const
{
    return d->parametros;
}

void TFbConexao::DefineParametros(const TFbParametros &pParametros)
{
    d->parametros = pParametros;
}

bool TFbConexao::EmTransacao() const
{
    return d->transacao != nullptr;
}

void TFbConexao::IniciaTransacao()
{
    if (d->transacao)
        throw EBancoDados(u"Já existe uma transação aberta nesta conexão."_s, {});
    d->transacao = NovaTransacao();
    // Unique in the process, so that a number seen on a closed connection never comes back on
    // another one at the same address.
    static std::atomic<quint64> ultimo{0};
    d->numeroTransacao = ++ultimo;
}

quint64 TFbConexao::NumeroTransacao() const
{
    return d->numeroTransacao;
}

void TFbConexao::ConfirmaTransacao()
{
    if (!d->transacao)
        return;
    TStatus status;
    d->transacao->commit(&status);
    // A failed commit leaves the transaction open: the caller may still roll it back.
    status.Verifica();
    d->transacao = nullptr;
}

void TFbConexao::CancelaTransacao()
{
    if (!d->transacao)
        return;
    TStatus status;
    desfaz(std::exchange(d->transacao, nullptr), status);
    status.Verifica();
}

quint64 TFbConexao::Geracao() const
{
    return d->geracao;
}

Firebird::IAttachment *TFbConexao::Anexo() const
{
    return d->exigeAnexo();
}

Firebird::ITransaction *TFbConexao::TransacaoExplicita() const
{
    return d->transacao;
}

Firebird::ITransaction *TFbConexao::NovaTransacao() const
{
    Firebird::IAttachment *anexo = d->exigeAnexo();
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_wait};
    TStatus status;
    Firebird::ITransaction *t = anexo->startTransaction(&status, sizeof tpb, tpb);
    status.Verifica();
    return t;
}

QString VersaoFirebirdLocal()
{
    // The library answers like "LI-V6.3.11.33637 Firebird 3.0": the first two numbers are the
    // old InterBase-compatible ones, the others the release and the build; the Firebird major
    // and minor come from the library itself.
    char texto[256] = {};
    isc_get_client_version(texto);
    const QString versao = QString::fromLatin1(texto);
    const qsizetype v = versao.indexOf(u'V');
    const QStringList numeros =
        v < 0 ? QStringList() : versao.mid(v + 1).section(u' ', 0, 0).split(u'.');
    const unsigned cliente = util()->getClientVersion();
    QStringList resultado{QString::number(cliente >> 8), QString::number(cliente & 0xFF)};
    resultado << numeros.mid(2);
    return resultado.join(u'.');
}

bool BancoNoServidor(const QString &pBanco)
{
    if (pBanco.startsWith(u"inet"_s, Qt::CaseInsensitive) && pBanco.contains(u"://"_s))
        return true;
    if (pBanco.startsWith(u"\\\\"_s))
        return true;
    if (pBanco.startsWith(u'/'))
        return false;
    // "C:\..." is a drive; a longer prefix before the colon is a host.
    const qsizetype doisPontos = pBanco.indexOf(u':');
    return doisPontos > 1;
}
