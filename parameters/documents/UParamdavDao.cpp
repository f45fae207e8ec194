#include "parameters/documents/UParamdavDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TFuncoesBD.h"
#include "core/log/TLogArquivoBase.h"
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UConfigBalancaDAO.h"
#include "parameters/documents/UFormapagtodavDaoImpl.h"
#include "parameters/documents/UFormapgtoavistanodavDao.h"
#include "parameters/documents/UModelorelatoriodavDaoImpl.h"
#include "parameters/documents/UOrdempesquisaprodutoDaoImpl.h"
#include "parameters/documents/UParambalancadavDao.h"
#include "parameters/documents/UPararentabilidadeDao.h"
#include "parameters/documents/UPrazoscontraentregaDao.h"
#include "parameters/documents/UTipodoctocontasreceberdavDao.h"
#include "parameters/documents/UUsuarioalteraprecodavDaoImpl.h"
#include "platform/EBase.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

/// The condition of the branch's row, named apart from the model's own CODEMPRESA.
TCondicao chave(const QString &pCodempresa)
{
    return TCondicao(u"CODEMPRESA = :CHAVE"_s).Valor(u"CHAVE"_s, pCodempresa);
}

/// Runs one update of the branch's row; whether it changed a row.
bool atualizaUmaColuna(TFbConexao &pConexao, const QString &pSql,
                       const std::function<void(TQueryBdeDbExpress &)> &pLiga)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    pLiga(qry);
    qry.ExecSql();
    return qry.RowsAffected() > 0;
}

} // namespace

void TParamdavDao::carregaSubObjetos(TParamdav &pParamdav)
{
    const QString &empresa = pParamdav.Codempresa;
    pParamdav.Rentabilidade = TPararentabilidadeDao(vConexao).FRetorna();
    pParamdav.BalancaDAV = TParambalancadavDao(vConexao).FRetorna(empresa);
    pParamdav.setFormaPagtoDav(TFormapagtodavDaoImpl(vConexao).FRetorna(empresa));
    pParamdav.Formapgtoavistanodav = TFormapgtoavistanodavDao(vConexao).FRetorna(empresa);
    pParamdav.Modelorelatoriodav = TModelorelatoriodavDaoImpl(vConexao).FRetornaColecao(empresa);
    pParamdav.UsuarioAlteraPrecoDav =
        TUsuarioalteraprecodavDaoImpl(vConexao).FRetornaColecao(empresa);
    pParamdav.TipoDoctoContasReceberDav = TTipodoctocontasreceberdavDao(vConexao).FRetorna(empresa);
    pParamdav.Ordempesquisaproduto =
        TOrdempesquisaprodutoDaoImpl(vConexao).FRetornaColecao(empresa);
    if (TFuncoesBD::ExisteTabela(vConexao, u"PRAZOSCONTRAENTREGA"_s))
        pParamdav.PrazosContraEntrega =
            TPrazoscontraentregaDao(vConexao).RetornaColecaoPorEmpresa(empresa);
    if (TFuncoesBD::ExisteTabela(vConexao, u"CONFIGBALANCA"_s))
        pParamdav.BalancaCheckout = TConfigBalancaDAO(vConexao).RetornaPorEmpresa(empresa);
}

std::optional<TParamdav> TParamdavDao::FRetorna(const QString &pCodempresa)
{
    std::optional<TParamdav> paramdav = Retorna(chave(pCodempresa));
    if (paramdav)
        carregaSubObjetos(*paramdav);
    return paramdav;
}

std::optional<TColParamdav> TParamdavDao::FRetornaColecao()
{
    const std::optional<QList<TParamdav>> linhas = RetornaLista(TCondicao());
    if (!linhas)
        return std::nullopt;
    TColParamdav lista;
    for (TParamdav paramdav : *linhas) {
        carregaSubObjetos(paramdav);
        lista.append(paramdav);
    }
    return lista;
}

bool TParamdavDao::FInsereColecao(TColParamdav &pLista)
{
    for (TParamdav &paramdav : pLista)
        if (!FInsere(paramdav))
            return false;
    return true;
}

bool TParamdavDao::FUpdate(const TParamdav &pObj)
{
    Atualiza(pObj, chave(pObj.Codempresa));
    return true;
}

bool TParamdavDao::FUpdateColecao(const TColParamdav &pLista)
{
    return ParaCadaElemento(pLista, [this](const TParamdav &p) { return FUpdate(p); });
}

bool TParamdavDao::FDeleta(const QString &pCodempresa)
{
    Deleta(chave(pCodempresa));
    return true;
}

bool TParamdavDao::VerificaSeUsaConferenciaCegaDAV(const QString &pCodEmp)
{
    return RetornaCampoDefault(chave(pCodEmp), u"UTILIZACONFERENCIACEGA"_s, QString()).toString()
           == u"S"_s;
}

QVariant TParamdavDao::ConsultaParametroEspecificoNoDAV(const QString &pCampo,
                                                        const QString &pCodEmp)
{
    return RetornaCampoDefault(chave(pCodEmp), identificadorSql(pCampo), QString());
}

bool TParamdavDao::AtualizaUltimaLiberacaoDoctosExpirados(const QString &pCodempresa)
{
    if (pCodempresa.trimmed().isEmpty())
        return false;
    try {
        return atualizaUmaColuna(vConexao,
                                 u"Update Paramdav set DataUltimaLibDoctosExpirados = :HOJE "
                                 "Where Paramdav.CodEmpresa = :CODEMPRESA"_s,
                                 [&](TQueryBdeDbExpress &q) {
                                     q.ParamByName(u"HOJE"_s).AsDate(QDate::currentDate());
                                     q.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
                                 });
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Houve um erro ao atualizar a data de última liberação de documentos expirados."_s
                + u'\r' + mensagemDe(e) + u'\r' + NomeClasse(typeid(e)),
            e);
    }
}

bool TParamdavDao::LiberandoDoctosExpirados(const QString &pCodempresa, int pOpcao)
{
    if (pCodempresa.trimmed().isEmpty() || pOpcao == -1 || pOpcao == -2)
        return false;
    try {
        return atualizaUmaColuna(vConexao,
                                 u"UPDATE PARAMDAV SET PARAMDAV.LIBERANDODOCTOSEXPIRADOS = :OPCAO "
                                 "WHERE PARAMDAV.CODEMPRESA = :CODEMPRESA"_s,
                                 [&](TQueryBdeDbExpress &q) {
                                     q.ParamByName(u"OPCAO"_s).AsInteger(pOpcao);
                                     q.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
                                 });
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e) + u'\r' + NomeClasse(typeid(e)), e);
    }
}
