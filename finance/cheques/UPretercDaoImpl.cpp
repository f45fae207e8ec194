#include "finance/cheques/UPretercDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/session/USessao.h"
#include "partners/records/UCliente.h"
#include "platform/EBase.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasPreterc = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"CODBANCO"_s, u"Codbanco"_s},
    {u"CODAGEN"_s, u"Codagen"_s},
    {u"CONTA"_s, u"Conta"_s},
    {u"NUMCHEQUE"_s, u"Numcheque"_s},
    {u"MARCADO"_s, u"Marcado"_s},
    {u"NOMEBANCO"_s, u"Nomebanco"_s},
    {u"DT_EMISSAO"_s, u"Dt_emissao"_s, TTipoColuna::Data},
    {u"DT_ENTRADA"_s, u"Dt_entrada"_s, TTipoColuna::Data},
    {u"VLRCHEQUE"_s, u"Vlrcheque"_s, TTipoColuna::Real},
    {u"HISTORICO"_s, u"Historico"_s},
    {u"SACADO"_s, u"Sacado"_s},
    {u"CODCLIENTE"_s, u"Codcliente"_s},
    {u"LANCADO"_s, u"Lancado"_s},
    {u"CODMOEDA"_s, u"Codmoeda"_s},
    {u"VENDEDOR"_s, u"Vendedor"_s},
    {u"NUMDOCORIG"_s, u"Numdocorig"_s},
    {u"CHDEVOLVIDO"_s, u"Chdevolvido"_s},
    {u"CGCCPF"_s, u"Cgccpf"_s},
    {u"CODFORNEC"_s, u"Codfornec"_s},
    {u"ORDEMLIQPAGAR"_s, u"Ordemliqpagar"_s, TTipoColuna::Inteiro},
    {u"CODLIQVALOR"_s, u"Codliqvalor"_s, TTipoColuna::Inteiro},
    {u"TELEFONE"_s, u"Telefone"_s},
    {u"DT_BAIXA"_s, u"Dt_baixa"_s, TTipoColuna::Data},
    {u"NUMORD"_s, u"Numord"_s},
    {u"CODBANCODESCONTO"_s, u"Codbancodesconto"_s},
    {u"VALORDESCONTADO"_s, u"Valordescontado"_s, TTipoColuna::Real},
    {u"DATADESCONTO"_s, u"Datadesconto"_s, TTipoColuna::Data},
    {u"USUARIO"_s, u"Usuario"_s},
    {u"BANDAMAGNETICA"_s, u"Bandamagnetica"_s},
    {u"DESTINO"_s, u"Destino"_s},
    {u"CODBANCOCUSTODIA"_s, u"Codbancocustodia"_s},
    {u"CODCARTCUSTODIA"_s, u"Codcartcustodia"_s},
    {u"NUMCUSTODIA"_s, u"Numcustodia"_s, TTipoColuna::Inteiro},
    {u"DATACUSTODIA"_s, u"Datacustodia"_s, TTipoColuna::Data},
    {u"CODBANCOCUSTODIAANT"_s, u"Codbancocustodiaant"_s},
    {u"CODCARTCUSTODIAANT"_s, u"Codcartcustodiaant"_s},
    {u"NUMCUSTODIAANT"_s, u"Numcustodiaant"_s, TTipoColuna::Inteiro},
    {u"DATACUSTODIAANT"_s, u"Datacustodiaant"_s, TTipoColuna::Data},
    {u"TIPOSERVICOCDL"_s, u"Tiposervicocdl"_s},
    {u"PROTOCOLOCDL"_s, u"Protocolocdl"_s},
    {u"NUMAUTORIZACAO"_s, u"Numautorizacao"_s},
    {u"DT_ESTORNO"_s, u"Dt_estorno"_s, TTipoColuna::Data},
    {u"JUROS"_s, u"Juros"_s, TTipoColuna::Real},
    {u"NUMORDRECEBER"_s, u"Numordreceber"_s},
    {u"NUMORDMOVIREC"_s, u"Numordmovirec"_s},
    {u"NUMDOCORIGPED"_s, u"Numdocorigped"_s},
    {u"NUMORDLANCCTB"_s, u"Numordlancctb"_s},
};

const QString g_classePreterc = u"TPretercDaoImpl"_s;

// Left null by the insert while not set.
const QStringList g_datasNulas = {u"DT_BAIXA"_s, u"DATADESCONTO"_s, u"DATACUSTODIA"_s,
                                  u"DATACUSTODIAANT"_s, u"DT_ESTORNO"_s};

TCondicao porChavePreterc(const QString &pCodempresa, const QString &pCodbanco,
                          const QString &pCodagen, const QString &pConta, const QString &pNumcheque)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODBANCO = :CODBANCO AND CODAGEN = :CODAGEN "
                     "AND CONTA = :CONTA AND NUMCHEQUE = :NUMCHEQUE"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"CODBANCO"_s, pCodbanco)
        .Valor(u"CODAGEN"_s, pCodagen)
        .Valor(u"CONTA"_s, pConta)
        .Valor(u"NUMCHEQUE"_s, pNumcheque);
}

TCondicao porOrigemPreterc(const QString &pCodEmpresa, const QString &pNumDocOrig)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"NUMDOCORIG"_s, pNumDocOrig);
}

} // namespace

TPretercDaoImpl::TPretercDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PRETERC"_s, g_colunasPreterc,
                   {u"CODEMPRESA"_s, u"CODBANCO"_s, u"CODAGEN"_s, u"CONTA"_s, u"NUMCHEQUE"_s},
                   g_classePreterc)
{}

bool TPretercDaoImpl::FInsere(const TPreterc &pPreterc) const
{
    return ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"PRETERC"_s, g_colunasPreterc),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pPreterc), g_colunasPreterc);
            const TObjetoConst modelo(pPreterc);
            for (const TColunaDao &coluna : g_colunasPreterc)
                if (g_datasNulas.contains(coluna.Coluna)
                    && !Propriedades::valor(modelo, coluna.nomePropriedade())
                            .toDateTime()
                            .isValid())
                    q.ParamByName(coluna.Coluna).Clear();
        },
        TOperacaoDao::Insercao, g_classePreterc);
}

bool TPretercDaoImpl::FInsereColecao(const TColPreterc &pPreterc) const
{
    return ParaCadaElemento(pPreterc, [this](const TPreterc &c) { return FInsere(c); });
}

bool TPretercDaoImpl::FUpdate(const TPreterc &pPreterc) const
{
    return atualiza(pPreterc);
}

bool TPretercDaoImpl::FUpdateColecao(const TColPreterc &pPreterc) const
{
    return ParaCadaElemento(pPreterc, [this](const TPreterc &c) { return FUpdate(c); });
}

bool TPretercDaoImpl::FDeleta(const QString &pCodempresa, const QString &pCodbanco,
                              const QString &pCodagen, const QString &pConta,
                              const QString &pNumcheque) const
{
    return deleta(porChavePreterc(pCodempresa, pCodbanco, pCodagen, pConta, pNumcheque));
}

std::optional<TPreterc> TPretercDaoImpl::FRetorna(const QString &pCodempresa,
                                                  const QString &pCodbanco, const QString &pCodagen,
                                                  const QString &pConta,
                                                  const QString &pNumcheque) const
{
    return primeiro(porChavePreterc(pCodempresa, pCodbanco, pCodagen, pConta, pNumcheque));
}

std::optional<TPreterc> TPretercDaoImpl::FRetorna(const QString &pCodbanco, const QString &pCodagen,
                                                  const QString &pConta,
                                                  const QString &pNumcheque) const
{
    try {
        return primeiro(TCondicao(u"CODBANCO = :CODBANCO AND CODAGEN = :CODAGEN AND "
                                  "CONTA = :CONTA AND NUMCHEQUE = :NUMCHEQUE"_s)
                            .Valor(u"CODBANCO"_s, pCodbanco)
                            .Valor(u"CODAGEN"_s, pCodagen)
                            .Valor(u"CONTA"_s, pConta)
                            .Valor(u"NUMCHEQUE"_s, pNumcheque));
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao localizar cheque de terceiro.\r"_s + mensagemDe(e));
    }
}

std::optional<TPreterc> TPretercDaoImpl::FRetorna(const QString &pCgccpf) const
{
    return primeiro(TCondicao(u"CGCCPF = :CGCCPF"_s).Valor(u"CGCCPF"_s, pCgccpf));
}

std::optional<TPreterc> TPretercDaoImpl::FRetorna(const QString &pCodEmpresa,
                                                  const QString &pNumDocOrigem) const
{
    try {
        return primeiro(porOrigemPreterc(pCodEmpresa, pNumDocOrigem));
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao localizar cheque de terceiro.\r"_s + mensagemDe(e));
    }
}

std::optional<TPreterc> TPretercDaoImpl::RetornaChequePDV(const QString &pCodEmpresa,
                                                          const QString &pNumDocOrig) const
{
    return primeiro(porOrigemPreterc(pCodEmpresa, pNumDocOrig));
}

std::optional<TColPreterc> TPretercDaoImpl::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TColPreterc>
TPretercDaoImpl::FRetornaColecaoChequesPedido(const QString &pCodempresa,
                                              const QString &pNumDocOrig) const
{
    return lista(porOrigemPreterc(pCodempresa, pNumDocOrig));
}

std::optional<TColPreterc> TPretercDaoImpl::FRetornaColecaoLiqPorValor(int pCodLiqValor) const
{
    return lista(TCondicao(u"CODLIQVALOR = :CODLIQVALOR"_s).Valor(u"CODLIQVALOR"_s, pCodLiqValor));
}

std::optional<TColPreterc>
TPretercDaoImpl::FRetornaColecaoLiqIntegrada(const QString &pNumOrd) const
{
    return lista(TCondicao(u"NUMDOCORIG = :NUMDOCORIG"_s).Valor(u"NUMDOCORIG"_s, pNumOrd));
}

TLimiteCredito TPretercDaoImpl::RetornaLimiteCredito(const QString &pCodCliente,
                                                     int pDiasCheque) const
{
    TLimiteCredito resultado;
    const std::optional<TColPreterc> cheques =
        lista(TCondicao(u"CODCLIENTE = :CODCLIENTE AND (LANCADO IS NULL OR TRIM(LANCADO) = '' OR "
                        "LANCADO = 'N')"_s)
                  .Valor(u"CODCLIENTE"_s, pCodCliente));
    if (!cheques)
        return resultado;
    const QDate dataMov = TSessao::getInstancia().DataMov();
    const QDate limite = dataMov.addDays(-pDiasCheque);
    for (const TPreterc &cheque : *cheques) {
        if (cheque.Chdevolvido == u"S"_s)
            continue;
        const QDate entrada = cheque.Dt_entrada.date();
        if (entrada < limite) {
            resultado.ValorVencido += cheque.Vlrcheque;
            resultado.ValorTotal += cheque.Vlrcheque;
        } else if (entrada >= dataMov) {
            resultado.ValorTotal += cheque.Vlrcheque;
        }
    }
    return resultado;
}
