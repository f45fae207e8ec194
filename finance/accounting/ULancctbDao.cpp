#include "finance/accounting/ULancctbDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_lancctb = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"NUMEROLANC"_s, u"Numerolanc"_s, TTipoColuna::Real},
    {u"SEQUENCIA"_s, u"Sequencia"_s, TTipoColuna::Inteiro},
    {u"CONTAREDU"_s, u"Contaredu"_s, TTipoColuna::Inteiro},
    {u"CONTAANAL"_s, u"Contaanal"_s},
    {u"TIPOLANC"_s, u"Tipolanc"_s},
    {u"CODDOCTO"_s, u"Coddocto"_s},
    {u"DT_LANC"_s, u"Dt_lanc"_s, TTipoColuna::Data},
    {u"NATUREZA"_s, u"Natureza"_s},
    {u"VALORLANC"_s, u"Valorlanc"_s, TTipoColuna::Real},
    {u"CODIGOHIS"_s, u"Codigohis"_s},
    {u"USUARIO"_s, u"Usuario"_s},
    {u"DATAHORA"_s, u"Datahora"_s},
    {u"NUMORD"_s, u"Numord"_s},
    {u"HISTORICO"_s, u"Historico"_s},
    {u"RATEIOCTB"_s, u"Rateioctb"_s},
};

const TColunasDao g_futura = {
    {u"POSICAO"_s, u"Posicao"_s, TTipoColuna::Inteiro},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"ORIGEMLANCAMENTO"_s, u"Origemlancamento"_s},
    {u"CHAVE"_s, u"Chave"_s},
    {u"CONTAREDUDEB"_s, u"Contaredudeb"_s, TTipoColuna::Inteiro},
    {u"CONTAREDUCRED"_s, u"Contareducred"_s, TTipoColuna::Inteiro},
    {u"HISTORICO"_s, u"Historico"_s},
    {u"DATALANCAMENTO"_s, u"Datalancamento"_s, TTipoColuna::Data},
    {u"VALORLANCAMENTO"_s, u"Valorlancamento"_s, TTipoColuna::Real},
    {u"USUARIO"_s, u"Usuario"_s},
    {u"NUMORD"_s, u"Numord"_s},
    {u"SITUACAO"_s, u"Situacao"_s},
};

TCondicao lancamento(const QString &pCodempresa, double pNumerolanc, int pSequencia)
{
    return TCondicao(
               u"CODEMPRESA = :CODEMPRESA AND NUMEROLANC = :NUMEROLANC AND SEQUENCIA = :SEQUENCIA"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"NUMEROLANC"_s, pNumerolanc)
        .Valor(u"SEQUENCIA"_s, pSequencia);
}

TCondicao posicao(int pPosicao, const QString &pCodempresa, const QString &pOrigemlancamento,
                  const QString &pChave)
{
    return TCondicao(u"POSICAO = :POSICAO AND CODEMPRESA = :CODEMPRESA AND "
                     "ORIGEMLANCAMENTO = :ORIGEMLANCAMENTO AND CHAVE = :CHAVE"_s)
        .Valor(u"POSICAO"_s, pPosicao)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"ORIGEMLANCAMENTO"_s, pOrigemlancamento)
        .Valor(u"CHAVE"_s, pChave);
}

// One record of the lists for the outside programs, from the current row.
TLancctb lancamentoExterno(const TQueryBdeDbExpress &pQry)
{
    TLancctb l;
    l.Codempresa = pQry.FieldByName(u"CODEMPRESA"_s).AsString();
    l.Numerolanc = pQry.FieldByName(u"NUMEROLANC"_s).AsFloat();
    l.ContaCredito = pQry.FieldByName(u"CONTACREDITO"_s).AsString().trimmed();
    l.ContaDebito = pQry.FieldByName(u"CONTADEBITO"_s).AsString().trimmed();
    l.Coddocto = pQry.FieldByName(u"CODDOCTO"_s).AsString();
    l.Valorlanc = pQry.FieldByName(u"VALORLANC"_s).AsFloat();
    const QDate data = pQry.FieldByName(u"DT_LANC"_s).AsDate();
    if (data.isValid())
        l.Dt_lanc = QDateTime(data, QTime(0, 0));
    l.Historico = pQry.FieldByName(u"HISTORICO"_s).AsString();
    return l;
}

std::optional<TColLancctb> listaExterna(TFbConexao &pConexao, const QString &pSql,
                                        const QString &pDataIni, const QString &pDataFim)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    qry.ParamByName(u"DATAINI"_s).AsString(pDataIni);
    qry.ParamByName(u"DATAFIM"_s).AsString(pDataFim);
    qry.Open();
    TColLancctb lista;
    for (; !qry.Eof(); qry.Next())
        lista.PAdiciona(lancamentoExterno(qry));
    if (lista.isEmpty())
        return std::nullopt;
    return lista;
}

} // namespace

TLancctbDao::TLancctbDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"LANCCTB"_s, g_lancctb,
                   {u"CODEMPRESA"_s, u"NUMEROLANC"_s, u"SEQUENCIA"_s}, u"TLancctbDao"_s)
{}

std::optional<TColLancctb> TLancctbDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TLancctb> TLancctbDao::FRetorna(const QString &pCodempresa, double pNumerolanc,
                                              int pSequencia) const
{
    return primeiro(lancamento(pCodempresa, pNumerolanc, pSequencia));
}

bool TLancctbDao::FInsere(const TLancctb &pLancctb) const
{
    return insere(pLancctb);
}

bool TLancctbDao::FUpdate(const TLancctb &pLancctb) const
{
    return atualiza(pLancctb);
}

bool TLancctbDao::FInsereColecao(const TColLancctb &pLancctb) const
{
    return ParaCadaElemento(pLancctb, [this](const TLancctb &l) { return FInsere(l); });
}

bool TLancctbDao::FUpdateColecao(const TColLancctb &pLancctb) const
{
    return ParaCadaElemento(pLancctb, [this](const TLancctb &l) { return FUpdate(l); });
}

bool TLancctbDao::FDeleta(const QString &pCodempresa, double pNumerolanc, int pSequencia) const
{
    return deleta(lancamento(pCodempresa, pNumerolanc, pSequencia));
}

bool TLancctbDao::FDeleta(const QString &pCodempresa, const QString &pCodDocto,
                          const QString &pNumOrd) const
{
    return deleta(
        TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODDOCTO = :CODDOCTO AND NUMORD = :NUMORD"_s)
            .Valor(u"CODEMPRESA"_s, pCodempresa)
            .Valor(u"CODDOCTO"_s, pCodDocto)
            .Valor(u"NUMORD"_s, pNumOrd));
}

std::optional<TColLancctb>
TLancctbDao::FRetornaColecaoLancamentoAlterdata(const QString &pDataIni,
                                                const QString &pDataFim) const
{
    const std::optional<TColLancctb> linhas = listaExterna(
        vConexao,
        u"SELECT CODEMPRESA, NUMEROLANC, CODDOCTO, VALORLANC, DT_LANC, HISTORICO, "
        "CASE WHEN NATUREZA = 'C' THEN CONTAREDU END AS CONTACREDITO, "
        "CASE WHEN NATUREZA = 'D' THEN CONTAREDU END AS CONTADEBITO FROM LANCCTB "
        "WHERE DT_LANC BETWEEN :DATAINI AND :DATAFIM ORDER BY CODEMPRESA, DT_LANC, NUMEROLANC"_s,
        pDataIni, pDataFim);
    if (!linhas)
        return linhas;
    TColLancctb lista;
    for (qsizetype i = 0; i < linhas->size(); ++i) {
        TLancctb registro = linhas->at(i);
        // The next line of the same posting completes the record with its other account.
        if (i + 1 < linhas->size()) {
            const TLancctb &par = linhas->at(i + 1);
            if (par.Codempresa == registro.Codempresa && par.Numerolanc == registro.Numerolanc
                && par.Coddocto == registro.Coddocto && par.Valorlanc == registro.Valorlanc
                && par.Historico == registro.Historico) {
                if (par.ContaCredito.toInt() > 0)
                    registro.ContaCredito = par.ContaCredito;
                else if (par.ContaDebito.toInt() > 0)
                    registro.ContaDebito = par.ContaDebito;
                ++i;
            }
        }
        lista.PAdiciona(registro);
    }
    return lista;
}

std::optional<TColLancctb>
TLancctbDao::FRetornaColecaoLancamentoMastermaq(const QString &pDataIni,
                                                const QString &pDataFim) const
{
    return listaExterna(
        vConexao,
        u"SELECT CODEMPRESA, NUMEROLANC, CODDOCTO, VALORLANC, DT_LANC, HISTORICO, "
        "MIN(CASE WHEN NATUREZA = 'C' THEN CONTAANAL END) AS CONTACREDITO, "
        "MIN(CASE WHEN NATUREZA = 'D' THEN CONTAANAL END) AS CONTADEBITO FROM LANCCTB "
        "WHERE DT_LANC BETWEEN :DATAINI AND :DATAFIM "
        "GROUP BY CODEMPRESA, NUMEROLANC, CODDOCTO, VALORLANC, DT_LANC, HISTORICO "
        "ORDER BY NUMEROLANC"_s,
        pDataIni, pDataFim);
}

TContabilizacaofuturaDao::TContabilizacaofuturaDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CONTABILIZACAOFUTURA"_s, g_futura,
                   {u"POSICAO"_s, u"CODEMPRESA"_s, u"ORIGEMLANCAMENTO"_s, u"CHAVE"_s},
                   u"TContabilizacaofuturaDao"_s)
{}

std::optional<TColContabilizacaofutura> TContabilizacaofuturaDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TContabilizacaofutura>
TContabilizacaofuturaDao::FRetorna(int pPosicao, const QString &pCodempresa,
                                   const QString &pOrigemlancamento, const QString &pChave) const
{
    return primeiro(posicao(pPosicao, pCodempresa, pOrigemlancamento, pChave));
}

bool TContabilizacaofuturaDao::FInsere(const TContabilizacaofutura &pContabilizacao) const
{
    return insere(pContabilizacao);
}

bool TContabilizacaofuturaDao::FUpdate(const TContabilizacaofutura &pContabilizacao) const
{
    return atualiza(pContabilizacao);
}

bool TContabilizacaofuturaDao::FInsereColecao(const TColContabilizacaofutura &pContabilizacao) const
{
    return ParaCadaElemento(pContabilizacao,
                            [this](const TContabilizacaofutura &c) { return FInsere(c); });
}

bool TContabilizacaofuturaDao::FUpdateColecao(const TColContabilizacaofutura &pContabilizacao) const
{
    return ParaCadaElemento(pContabilizacao,
                            [this](const TContabilizacaofutura &c) { return FUpdate(c); });
}

bool TContabilizacaofuturaDao::FDeleta(int pPosicao, const QString &pCodempresa,
                                       const QString &pOrigemlancamento,
                                       const QString &pChave) const
{
    return deleta(posicao(pPosicao, pCodempresa, pOrigemlancamento, pChave));
}

bool TContabilizacaofuturaDao::FDeleta(const QString &pCodempresa, const QString &pOrigemlancamento,
                                       const QString &pChave, const QString &pNumOrd) const
{
    return deleta(TCondicao(u"CODEMPRESA = :CODEMPRESA AND ORIGEMLANCAMENTO = :ORIGEMLANCAMENTO "
                            "AND CHAVE = :CHAVE AND NUMORD = :NUMORD"_s)
                      .Valor(u"CODEMPRESA"_s, pCodempresa)
                      .Valor(u"ORIGEMLANCAMENTO"_s, pOrigemlancamento)
                      .Valor(u"CHAVE"_s, pChave)
                      .Valor(u"NUMORD"_s, pNumOrd));
}
