#include "sales/payments/UDavpv_chequeDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "partners/records/UBancosDao.h"
#include "partners/records/UClienteDao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasDavpv_cheque = {
    {u"ID_DAVPV"_s, u"Id_davpv"_s},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"CODBANCO"_s, u"CodigoBanco"_s},
    {u"CODAGENCIA"_s, u"CodigoAgencia"_s},
    {u"CONTA"_s, u"Conta"_s},
    {u"NUMCHEQUE"_s, u"Numcheque"_s},
    {u"MARCADO"_s, u"Marcado"_s},
    {u"DT_EMISSAO"_s, u"Dt_emissao"_s, TTipoColuna::Data},
    {u"DT_ENTRADA"_s, u"Dt_entrada"_s, TTipoColuna::Data},
    {u"VLRCHEQUE"_s, u"Vlrcheque"_s, TTipoColuna::Real},
    {u"HISTORICO"_s, u"Historico"_s},
    {u"SACADO"_s, u"Sacado"_s},
    {u"CODCLIENTE"_s, u"CodigoCliente"_s},
    {u"LANCADO"_s, u"Lancado"_s},
    {u"BANDAMAGNETICA"_s, u"Bandamagnetica"_s},
    {u"CODADMCARTAO"_s, u"Codadmcartao"_s},
    {u"DIGCONTA"_s, u"Digconta"_s},
    {u"DIGAGEN"_s, u"Digagen"_s},
    {u"NOMEBANCO"_s, u"Nomebanco"_s},
    {u"DIGCHEQUE"_s, u"Digcheque"_s},
    {u"PESSOAFJ"_s, u"PessoaFJ"_s},
    {u"CNPJCPF"_s, u"CNPJCPF"_s},
    {u"TELEFONE"_s, u"Telefone"_s},
};

const QString g_classeDavpv_cheque = u"TDavpv_chequeDaoImpl"_s;

TCondicao doCheque(const QString &pCodbanco, const QString &pCodagencia, const QString &pConta,
                   const QString &pNumcheque)
{
    return TCondicao(u"CODBANCO = :CODBANCO AND CODAGENCIA = :CODAGENCIA AND CONTA = :CONTA "
                     "AND NUMCHEQUE = :NUMCHEQUE"_s)
        .Valor(u"CODBANCO"_s, pCodbanco)
        .Valor(u"CODAGENCIA"_s, pCodagencia)
        .Valor(u"CONTA"_s, pConta)
        .Valor(u"NUMCHEQUE"_s, pNumcheque);
}

} // namespace

TDavpv_chequeDaoImpl::TDavpv_chequeDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DAVPV_CHEQUE"_s, g_colunasDavpv_cheque,
                   {u"CODEMPRESA"_s, u"ID_DAVPV"_s, u"CODBANCO"_s, u"CODAGENCIA"_s, u"CONTA"_s,
                    u"NUMCHEQUE"_s},
                   g_classeDavpv_cheque)
{}

// The bank, agency and customer come whole from their tables; a code without its row still
// travels, so saving the cheque again writes the same code.
void TDavpv_chequeDaoImpl::completa(TDavpv_cheque &pCheque) const
{
    const QString codBanco = pCheque.Banco.Codbanco;
    const QString codAgencia = pCheque.Agencia.Codagen;
    const QString codCliente = pCheque.codigoCliente().trimmed();
    if (!codBanco.trimmed().isEmpty())
        pCheque.Banco = TBancosDao(vConexao).FRetorna(codBanco).value_or(TBancos(codBanco, {}));
    if (!codAgencia.trimmed().isEmpty())
        pCheque.Agencia = TAgenciaDao(vConexao)
                              .FRetorna(codBanco, codAgencia)
                              .value_or(TAgencia(pCheque.Banco, codAgencia, {}, {}));
    if (!codCliente.isEmpty())
        pCheque.Cliente = TClienteDao(vConexao).FRetorna(codCliente);
}

std::optional<TColDavpv_cheque>
TDavpv_chequeDaoImpl::FRetornaColecao(const TCondicao &pCodicao) const
{
    std::optional<TColDavpv_cheque> lidos = lista(pCodicao);
    if (!lidos)
        return lidos;
    for (TDavpv_cheque &cheque : *lidos) {
        const bool semCliente = cheque.codigoCliente().trimmed().isEmpty();
        completa(cheque);
        // Without its own condition the order would be any order of the base: no fallback.
        if (!semCliente || pCodicao.Vazia())
            continue;
        QString codCliente;
        try {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL() << u"SELECT PEDIDOC.CODCLIENTE FROM PEDIDOC"_s;
            pCodicao.AcrescentaEm(qry);
            qry.Open();
            if (!qry.Eof())
                codCliente = qry.FieldByName(u"CODCLIENTE"_s).AsString().trimmed();
        } catch (const std::exception &) {
            // A condition that names columns the order has not: the cheque keeps no customer.
            continue;
        }
        if (codCliente.isEmpty())
            continue;
        cheque.Cliente = TClienteDao(vConexao).FRetorna(codCliente);
        if (cheque.Cliente)
            cheque.Cliente->Cgccpf = cheque.CNPJCPF;
    }
    return lidos;
}

std::optional<TDavpv_cheque> TDavpv_chequeDaoImpl::FRetorna(const QString &pCodbanco,
                                                            const QString &pCodagencia,
                                                            const QString &pConta,
                                                            const QString &pNumcheque) const
{
    std::optional<TDavpv_cheque> cheque =
        primeiro(doCheque(pCodbanco, pCodagencia, pConta, pNumcheque));
    if (cheque)
        completa(*cheque);
    return cheque;
}

std::optional<TDavpv_cheque> TDavpv_chequeDaoImpl::fRetorna(const TDavpv_cheque &pCheque) const
{
    try {
        return FRetorna(pCheque.Banco.Codbanco, pCheque.Agencia.Codagen, pCheque.Conta,
                        pCheque.Numcheque);
    } catch (const std::exception &e) {
        throw EBase(u"Erro o retornar cheque.\r"_s + mensagemDe(e));
    }
}

bool TDavpv_chequeDaoImpl::FInsere(const TDavpv_cheque &pDavpv_cheque) const
{
    return insere(pDavpv_cheque);
}

bool TDavpv_chequeDaoImpl::FInsereColecao(const TColDavpv_cheque &pDavpv_cheque) const
{
    return ParaCadaElemento(pDavpv_cheque, [this](const TDavpv_cheque &c) { return FInsere(c); });
}

bool TDavpv_chequeDaoImpl::FUpdate(const TDavpv_cheque &pDavpv_cheque) const
{
    return atualiza(pDavpv_cheque);
}

bool TDavpv_chequeDaoImpl::FUpdateColecao(const TColDavpv_cheque &pDavpv_cheque) const
{
    return ParaCadaElemento(pDavpv_cheque, [this](const TDavpv_cheque &c) { return FUpdate(c); });
}

bool TDavpv_chequeDaoImpl::FDeletaTodos(const TDavpv_cheque &pCheque) const
{
    return deleta(TCondicao(u"ID_DAVPV = :ID_DAVPV AND CODEMPRESA = :CODEMPRESA"_s)
                      .Valor(u"ID_DAVPV"_s, pCheque.Id_davpv)
                      .Valor(u"CODEMPRESA"_s, pCheque.Codempresa));
}

bool TDavpv_chequeDaoImpl::FDeleta(const QString &pCodbanco, const QString &pCodagencia,
                                   const QString &pConta, const QString &pNumcheque) const
{
    return deleta(doCheque(pCodbanco, pCodagencia, pConta, pNumcheque));
}
