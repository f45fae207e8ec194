#include "sales/model/UTipovendaDao.h"

#include "core/data/ErroDao.h"
#include "core/data/GravaDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeTipovenda = u"TTipovendaDao"_s;

const QStringList g_colunasGravadas = {
    u"CODTVENDA"_s,           u"DESCRICAO"_s,
    u"USARPRECO"_s,           u"DESCPERC"_s,
    u"COMISSAOVLR"_s,         u"VENDAAVISTA"_s,
    u"BRINDE"_s,              u"ACRESCIMOPERC"_s,
    u"PERC_LUCRO_P1"_s,       u"PERC_LUCRO_P2"_s,
    u"PERC_LUCRO_P3"_s,       u"PERC_LUCRO_P4"_s,
    u"VALIDAPRAZOCONVENIO"_s, u"VALIDAPRAZOFINANCEIRA"_s,
    u"USADESCONTOPROGRESSIVO"_s, u"MESESDESCONTOPROGRESSIVO"_s,
    u"INCIDEPRECOPROMOCIONAL"_s, u"MOSTRADESCONTOACRESCIMO"_s,
    u"ATIVO"_s};

void ligaTipovenda(TQueryBdeDbExpress &pQry, const TTipovenda &pTipo)
{
    pQry.ParamByName(u"CODTVENDA"_s).AsString(pTipo.Codtvenda);
    pQry.ParamByName(u"DESCRICAO"_s).AsString(pTipo.Descricao);
    pQry.ParamByName(u"USARPRECO"_s).AsInteger(pTipo.Usarpreco);
    pQry.ParamByName(u"DESCPERC"_s).AsFloat(pTipo.Descperc);
    pQry.ParamByName(u"COMISSAOVLR"_s).AsFloat(pTipo.Comissaovlr);
    pQry.ParamByName(u"VENDAAVISTA"_s).AsString(pTipo.Vendaavista);
    pQry.ParamByName(u"BRINDE"_s).AsString(pTipo.Brinde);
    pQry.ParamByName(u"ACRESCIMOPERC"_s).AsFloat(pTipo.Acrescimoperc);
    pQry.ParamByName(u"PERC_LUCRO_P1"_s).AsFloat(pTipo.Perc_lucro_p1);
    pQry.ParamByName(u"PERC_LUCRO_P2"_s).AsFloat(pTipo.Perc_lucro_p2);
    pQry.ParamByName(u"PERC_LUCRO_P3"_s).AsFloat(pTipo.Perc_lucro_p3);
    pQry.ParamByName(u"PERC_LUCRO_P4"_s).AsFloat(pTipo.Perc_lucro_p4);
    pQry.ParamByName(u"VALIDAPRAZOCONVENIO"_s).AsString(pTipo.Validaprazoconvenio);
    pQry.ParamByName(u"VALIDAPRAZOFINANCEIRA"_s).AsString(pTipo.Validaprazofinanceira);
    pQry.ParamByName(u"USADESCONTOPROGRESSIVO"_s).AsInteger(pTipo.UsaDescontoProgressivo ? 1 : 0);
    pQry.ParamByName(u"MESESDESCONTOPROGRESSIVO"_s).AsInteger(pTipo.MesesDescontoProgressivo);
    pQry.ParamByName(u"INCIDEPRECOPROMOCIONAL"_s).AsInteger(pTipo.IncidePrecoPromocional);
    pQry.ParamByName(u"MOSTRADESCONTOACRESCIMO"_s).AsInteger(pTipo.MostraDescontoAcrescimo);
    pQry.ParamByName(u"ATIVO"_s).AsInteger(pTipo.Ativo);
}

/// pProgressivo: the progressive-discount columns are read too.
TTipovenda leTipovenda(const TQueryBdeDbExpress &pQry, bool pProgressivo)
{
    TTipovenda tipo;
    tipo.Codtvenda = pQry.FieldByName(u"CODTVENDA"_s).AsString();
    tipo.Descricao = pQry.FieldByName(u"DESCRICAO"_s).AsString();
    tipo.Usarpreco = pQry.FieldByName(u"USARPRECO"_s).AsInteger();
    tipo.Descperc = pQry.FieldByName(u"DESCPERC"_s).AsFloat();
    tipo.Comissaovlr = pQry.FieldByName(u"COMISSAOVLR"_s).AsFloat();
    tipo.Vendaavista = pQry.FieldByName(u"VENDAAVISTA"_s).AsString();
    tipo.Brinde = pQry.FieldByName(u"BRINDE"_s).AsString();
    tipo.Acrescimoperc = pQry.FieldByName(u"ACRESCIMOPERC"_s).AsFloat();
    tipo.Perc_lucro_p1 = pQry.FieldByName(u"PERC_LUCRO_P1"_s).AsFloat();
    tipo.Perc_lucro_p2 = pQry.FieldByName(u"PERC_LUCRO_P2"_s).AsFloat();
    tipo.Perc_lucro_p3 = pQry.FieldByName(u"PERC_LUCRO_P3"_s).AsFloat();
    tipo.Perc_lucro_p4 = pQry.FieldByName(u"PERC_LUCRO_P4"_s).AsFloat();
    tipo.Validaprazoconvenio = pQry.FieldByName(u"VALIDAPRAZOCONVENIO"_s).AsString();
    tipo.Validaprazofinanceira = pQry.FieldByName(u"VALIDAPRAZOFINANCEIRA"_s).AsString();
    if (pProgressivo) {
        tipo.UsaDescontoProgressivo =
            pQry.FieldByName(u"USADESCONTOPROGRESSIVO"_s).AsInteger() == 1;
        tipo.MesesDescontoProgressivo =
            pQry.FieldByName(u"MESESDESCONTOPROGRESSIVO"_s).AsInteger();
    }
    tipo.IncidePrecoPromocional = pQry.FieldByName(u"INCIDEPRECOPROMOCIONAL"_s).AsInteger();
    tipo.Desconsidera_Preco_Promocional =
        pQry.FieldByName(u"DESCONSIDERA_PRECO_PROMOCIONAL"_s).AsInteger();
    if (const auto campo = pQry.FindField(u"MOSTRADESCONTOACRESCIMO"_s))
        tipo.MostraDescontoAcrescimo = campo->AsInteger();
    if (const auto campo = pQry.FindField(u"ATIVO"_s))
        tipo.Ativo = campo->AsInteger();
    return tipo;
}

} // namespace

std::optional<TTipovenda> TTipovendaDao::FRetorna(const QString &pCodtvenda,
                                                  bool pSomenteAtivos) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL().append(u"SELECT * FROM TIPOVENDA WHERE CODTVENDA = :CODTVENDA"_s);
    if (pSomenteAtivos)
        qry.SQL().append(u" And Ativo = 1"_s);
    qry.ParamByName(u"CODTVENDA"_s).AsString(pCodtvenda);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return leTipovenda(qry, true);
}

std::optional<TColTipovenda> TTipovendaDao::FRetornaColecao(const TCondicao &pCondicao,
                                                            bool pSomenteAtivos) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL().append(u"SELECT * FROM TIPOVENDA"_s);
    if (pSomenteAtivos)
        qry.SQL().append(u" Where Ativo = 1"_s);
    if (!pCondicao.Vazia()) {
        qry.SQL().append(pCondicao.Fragmento());
        pCondicao.Aplica(qry);
    }
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TColTipovenda lista;
    for (; !qry.Eof(); qry.Next())
        lista.PAdiciona(leTipovenda(qry, false));
    return lista;
}

std::optional<TColTipovenda>
TTipovendaDao::FRetornaColecaoDescontoProgressivo(bool pComDesconto) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODTVENDA, DESCRICAO, ATIVO FROM TIPOVENDA WHERE USADESCONTOPROGRESSIVO = 1"
            " AND CODTVENDA %1 (SELECT DISTINCT CODTIPOVENDA FROM DESCONTOPROGRESSIVO"
            " WHERE CODTIPOVENDA IS NOT NULL)"_s.arg(pComDesconto ? u"IN"_s : u"NOT IN"_s));
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TColTipovenda lista;
    for (; !qry.Eof(); qry.Next()) {
        TTipovenda tipo;
        tipo.Codtvenda = qry.FieldByName(u"CODTVENDA"_s).AsString();
        tipo.Descricao = qry.FieldByName(u"DESCRICAO"_s).AsString();
        tipo.Ativo = qry.FieldByName(u"ATIVO"_s).AsInteger();
        lista.PAdiciona(tipo);
    }
    return lista;
}

bool TTipovendaDao::FInsere(const TTipovenda &vpObjTipovenda) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"INSERT INTO TIPOVENDA (%1) VALUES (:%2)"_s.arg(g_colunasGravadas.join(u", "_s),
                                                             g_colunasGravadas.join(u", :"_s)));
        ligaTipovenda(qry, vpObjTipovenda);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Insercao, g_classeTipovenda, e);
    }
}

bool TTipovendaDao::FUpdate(const TTipovenda &vpObjTipovenda) const
{
    try {
        QStringList atribuicoes;
        for (const QString &coluna : g_colunasGravadas)
            if (coluna != u"CODTVENDA"_s)
                atribuicoes.append(u"%1 = :%1"_s.arg(coluna));
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE TIPOVENDA SET %1 WHERE CODTVENDA = :CODTVENDA"_s.arg(
            atribuicoes.join(u", "_s)));
        ligaTipovenda(qry, vpObjTipovenda);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Atualizacao, g_classeTipovenda, e);
    }
}

bool TTipovendaDao::FDeleta(const QString &pCodtvenda) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"DELETE FROM TIPOVENDA WHERE CODTVENDA = :CODTVENDA"_s);
        qry.ParamByName(u"CODTVENDA"_s).AsString(pCodtvenda);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Exclusao, g_classeTipovenda, e);
    }
}

bool TTipovendaDao::FInsereColecao(const TColTipovenda &vpColeTipovenda) const
{
    for (const TTipovenda &tipo : vpColeTipovenda)
        if (!FInsere(tipo))
            return false;
    return true;
}

bool TTipovendaDao::FUpdateColecao(const TColTipovenda &vpColeTipovenda) const
{
    for (const TTipovenda &tipo : vpColeTipovenda)
        if (!FUpdate(tipo))
            return false;
    return true;
}

double TTipovendaDao::RetornaDescontoAcrescimoPercentual(const QString &pCodTipoVenda,
                                                        bool pDesconto) const
{
    if (pCodTipoVenda.trimmed().isEmpty())
        return 0.0;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT DESCPERC, ACRESCIMOPERC FROM TIPOVENDA WHERE CODTVENDA = :CODTVENDA"_s);
        qry.ParamByName(u"CODTVENDA"_s).AsString(pCodTipoVenda);
        qry.Open();
        if (qry.Eof())
            return 0.0;
        return qry.FieldByName(pDesconto ? u"DESCPERC"_s : u"ACRESCIMOPERC"_s).AsFloat();
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}
