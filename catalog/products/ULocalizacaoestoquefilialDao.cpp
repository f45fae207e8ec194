#include "catalog/products/ULocalizacaoestoquefilialDao.h"

#include "catalog/products/URelacaoLocalizacaoProdutoDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/session/UCadusuaDao.h"
#include "core/session/USessao.h"
#include "platform/EBase.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void relanca(const QString &pFrase, const EBase &pErro)
{
    throw EBase(pFrase + u"\r\n"_s + pErro.Message());
}

TCondicao porChave(const TLocalizacaoestoquefilial &pLocalizacao)
{
    return TCondicao(u"CODEMPRESA = :PCODEMPRESA AND ID_LOCALIZACAO = :PID_LOCALIZACAO"_s)
        .Valor(u"PCODEMPRESA"_s, pLocalizacao.Codempresa)
        .Valor(u"PID_LOCALIZACAO"_s, pLocalizacao.Id_Localizacao);
}

TLocalizacaoestoquefilial leLocalizacao(const TQueryBdeDbExpress &pQry)
{
    TLocalizacaoestoquefilial l;
    l.Id_Localizacao = pQry.FieldByName(u"ID_LOCALIZACAO"_s).AsInteger();
    l.Codempresa = pQry.FieldByName(u"CODEMPRESA"_s).AsString().trimmed();
    l.CodLocalizacao = pQry.FieldByName(u"CODLOCALIZACAO"_s).AsString().trimmed();
    l.Localizacaopadrao = pQry.FieldByName(u"LOCALIZACAOPADRAO"_s).AsInteger();
    l.Endereco = pQry.FieldByName(u"ENDERECO"_s).AsString();
    l.DescricaoEndereco = pQry.FieldByName(u"DESCRICAOENDERECO"_s).AsString();
    l.Id_Localizacao_pai = pQry.FieldByName(u"ID_LOCALIZACAO_PAI"_s).AsInteger();
    l.Ativo = pQry.FieldByName(u"ATIVO"_s).AsInteger();
    l.Observacao = pQry.FieldByName(u"OBSERVACAO"_s).AsString();
    l.OrdemTreeView = pQry.FieldByName(u"ORDEMTREEVIEW"_s).AsInteger();
    l.UltimoNivel = pQry.FieldByName(u"ULTIMONIVEL"_s).AsInteger();
    l.vApelidoLocalizacao = pQry.FieldByName(u"APELIDO"_s).AsString().trimmed();
    l.vGravado = true;
    l.vStatus = 3;
    return l;
}

/// A last-level location is returned by its relations: 0 with some, 1 without, 2 always.
bool entra(const TLocalizacaoestoquefilial &pLocalizacao, int pExibeLocalComProduto)
{
    if (pLocalizacao.UltimoNivel == 0)
        return true;
    const bool temProdutos = !pLocalizacao.vRelacaoDeProdutos.isEmpty();
    switch (pExibeLocalComProduto) {
    case 0:
        return temProdutos;
    case 1:
        return !temProdutos;
    default:
        return true;
    }
}

} // namespace

TLocalizacaoestoquefilialDao::TLocalizacaoestoquefilialDao(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"LOCALIZACAOESTOQUEFILIAL"_s)
{}

QVariant TLocalizacaoestoquefilialDao::PreencheObjeto(const TQueryBdeDbExpress &pDataSet)
{
    auto l = TGenericDAO::PreencheObjeto(pDataSet).value<TLocalizacaoestoquefilial>();
    l.vGravado = true;
    return QVariant::fromValue(l);
}

std::optional<TColLocalizacaoestoquefilial>
TLocalizacaoestoquefilialDao::RetornaLista(const TCondicao &pCondicao)
{
    const std::optional<QList<TLocalizacaoestoquefilial>> lidas =
        TGenericDAOTipado::RetornaLista(pCondicao);
    if (!lidas)
        return std::nullopt;
    TColLocalizacaoestoquefilial lista;
    lista.append(*lidas);
    return lista;
}

bool TLocalizacaoestoquefilialDao::Deleta(const TLocalizacaoestoquefilial &pLocalizacao)
{
    TGenericDAO::Deleta(porChave(pLocalizacao));
    return true;
}

bool TLocalizacaoestoquefilialDao::DeletaLista(const TColLocalizacaoestoquefilial &pLista)
{
    for (const TLocalizacaoestoquefilial &l : pLista)
        if (!Deleta(l))
            return false;
    return true;
}

bool TLocalizacaoestoquefilialDao::AtualizaLista(const TColLocalizacaoestoquefilial &pLista)
{
    // Each entry writes its own row: without the key every row of the table would take its
    // values.
    for (const TLocalizacaoestoquefilial &l : pLista)
        if (!Atualiza(l, porChave(l)))
            return false;
    return true;
}

bool TLocalizacaoestoquefilialDao::AtualizaOrdemTreeView(const TColLocalizacaoestoquefilial *pLista)
{
    if (!pLista)
        return false;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"UPDATE LOCALIZACAOESTOQUEFILIAL SET ORDEMTREEVIEW = :PORDEM WHERE CODEMPRESA = "
            ":PCODEMPRESA AND ID_LOCALIZACAO = :PID_LOCALIZACAO"_s);
    for (qsizetype i = 0; i < pLista->size(); ++i) {
        qry.ParamByName(u"PORDEM"_s).AsInteger(static_cast<int>(i + 1));
        qry.ParamByName(u"PCODEMPRESA"_s).AsString(pLista->at(i).Codempresa);
        qry.ParamByName(u"PID_LOCALIZACAO"_s).AsInteger(pLista->at(i).Id_Localizacao);
        qry.ExecSql();
    }
    return true;
}

std::optional<TColLocalizacaoestoquefilial> TLocalizacaoestoquefilialDao::leComProdutos(
    const TCondicao &pCondicao, const QString &pOrdem, int pExibeLocalComProduto, bool pLeRelacoes,
    bool pProcessaEventos, const TProgressoLocalizacao *pProgresso)
{
    const QString de = u" FROM LOCALIZACAOESTOQUEFILIAL INNER JOIN LOCPROD ON "
                       "LOCPROD.CODLOCAL = LOCALIZACAOESTOQUEFILIAL.CODLOCALIZACAO"_s;
    if (pProgresso) {
        TQueryBdeDbExpress conta(vConexao);
        conta.SQL(u"SELECT COUNT(*)"_s + de);
        pCondicao.AcrescentaEm(conta);
        conta.Open();
        if (pProgresso->Maximo)
            pProgresso->Maximo(conta.Fields(0).AsInteger() * 2);
    }
    TQueryBdeDbExpress qry(vConexao);
    // The whole text first: values bound before a change of the text would be lost.
    qry.SQL(u"SELECT LOCALIZACAOESTOQUEFILIAL.*, LOCPROD.APELIDO"_s + de + pCondicao.LinhaWhere()
            + pOrdem);
    pCondicao.Aplica(qry);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TColLocalizacaoestoquefilial lidas;
    for (; !qry.Eof(); qry.Next())
        lidas.Adiciona(leLocalizacao(qry));
    TRelacaoLocalizacaoProdutoDao relacoes(vConexao);
    TColLocalizacaoestoquefilial resultado;
    for (TLocalizacaoestoquefilial &l : lidas) {
        if (pLeRelacoes) {
            l.vRelacaoDeProdutos =
                relacoes
                    .RetornaListaComDescProd(
                        TCondicao(u"RELACAOLOCALIZACAOPRODUTO.CODEMPRESA = :PCODEMPRESAREL AND "
                                  "RELACAOLOCALIZACAOPRODUTO.ID_LOCALIZACAO = :PIDREL ORDER BY "
                                  "1, 2"_s)
                            .Valor(u"PCODEMPRESAREL"_s, l.Codempresa)
                            .Valor(u"PIDREL"_s, l.Id_Localizacao))
                    .value_or(TColRelacaoLocalizacaoProduto());
        }
        if (entra(l, pExibeLocalComProduto))
            resultado.Adiciona(l);
        if (pProgresso && pProgresso->Avanca)
            pProgresso->Avanca();
        if (pProcessaEventos)
            QCoreApplication::processEvents();
    }
    return resultado;
}

std::optional<TColLocalizacaoestoquefilial>
TLocalizacaoestoquefilialDao::RetornaListaComProdutos(const TCondicao &pCondicao,
                                                      int pExibeLocalComProduto)
{
    try {
        return leComProdutos(pCondicao, QString(), pExibeLocalComProduto,
                             pExibeLocalComProduto != 1, false, nullptr);
    } catch (const EBase &e) {
        relanca(u"Houve um problema ao consultar as localizações."_s, e);
    }
}

std::optional<TListaEstruturada> TLocalizacaoestoquefilialDao::RetornaListaEstruturada(
    const TCondicao &pCondicao, int pExibeLocalComProduto, bool pProcessaEventos,
    const TProgressoLocalizacao *pProgresso, bool pRetornaRelacaoProduto)
{
    try {
        const std::optional<TColLocalizacaoestoquefilial> lidas = leComProdutos(
            pCondicao,
            u" ORDER BY LOCALIZACAOESTOQUEFILIAL.ID_LOCALIZACAO_PAI, "
            "LOCALIZACAOESTOQUEFILIAL.ORDEMTREEVIEW"_s,
            pExibeLocalComProduto, pRetornaRelacaoProduto, pProcessaEventos, pProgresso);
        if (!lidas)
            return std::nullopt;
        TListaEstruturada grupos;
        for (const TLocalizacaoestoquefilial &l : *lidas) {
            const QString pai = QString::number(l.Id_Localizacao_pai);
            auto grupo = std::find_if(grupos.begin(), grupos.end(),
                                      [&](const auto &g) { return g.first == pai; });
            if (grupo == grupos.end()) {
                grupos.append({pai, TColLocalizacaoestoquefilial()});
                grupo = std::prev(grupos.end());
            }
            grupo->second.Adiciona(l);
        }
        return grupos;
    } catch (const EBase &e) {
        relanca(u"Houve um problema ao consultar a localização."_s, e);
    }
}

QString TLocalizacaoestoquefilialDao::RetornaEnderecoFormatado(int pIdLocalizacao,
                                                               const QString &pCodEmpresa)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT DESCRICAOENDERECO, ID_LOCALIZACAO_PAI FROM LOCALIZACAOESTOQUEFILIAL "
                "WHERE ID_LOCALIZACAO = :PID_LOCALIZACAO AND CODEMPRESA = :PCODEMPRESA"_s);
        QString endereco;
        QSet<int> visitadas; // a parent loop in the data must not hang the walk
        int atual = pIdLocalizacao;
        while (!visitadas.contains(atual)) {
            visitadas.insert(atual);
            qry.Close();
            qry.ParamByName(u"PID_LOCALIZACAO"_s).AsInteger(atual);
            qry.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa.trimmed());
            qry.Open();
            if (qry.Eof())
                break;
            const QString parte = qry.Fields(0).AsString().trimmed();
            endereco =
                endereco.isEmpty() && visitadas.size() == 1 ? parte : parte + u" > "_s + endereco;
            endereco = endereco.left(1000);
            if (qry.Fields(1).IsNull())
                break;
            atual = qry.Fields(1).AsInteger();
        }
        return endereco;
    } catch (const EBase &e) {
        relanca(u"Houve um problema ao consultar as localizações."_s, e);
    }
}

QString TLocalizacaoestoquefilialDao::BuscaAcessosTelaLocalizacao(const QString &pForm)
{
    try {
        const TCadusua usuario = TSessao::get().Usuario();
        const QString nome = usuario.Usuario.trimmed().toUpper();
        if (nome == u"ADMIN"_s || nome == u"MESTRE"_s
            || usuario.Alfa.trimmed() == TCadusuaDao::MarcadorAcessoTotal())
            return u"3"_s;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 NIVELACESS FROM ACESSOS WHERE USUARIO = :PUSUARIO AND OPCAOMENU "
                "= :POPCAOMENU"_s);
        qry.ParamByName(u"PUSUARIO"_s).AsString(usuario.Usuario.trimmed());
        qry.ParamByName(u"POPCAOMENU"_s).AsString(pForm);
        qry.Open();
        return qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed();
    } catch (const EBase &e) {
        relanca(u"Houve um erro ao consultar as permissões."_s, e);
    }
}
