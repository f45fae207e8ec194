#include "partners/records/UVendedorDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "parameters/company/UFiliaisDao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

TCondicao porCodigoVendedor(const QString &pCodvendedor)
{
    return TCondicao(u"CODVENDEDOR = :CODVENDEDOR"_s).Valor(u"CODVENDEDOR"_s, pCodvendedor);
}

} // namespace

TVendedorDaoImpl::TVendedorDaoImpl(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"VENDEND"_s)
{}

TVendedorDaoImpl::~TVendedorDaoImpl() = default;

TFiliaisDao &TVendedorDaoImpl::filiais()
{
    if (!vFiliaisDao)
        vFiliaisDao = std::make_unique<TFiliaisDao>(vConexao);
    return *vFiliaisDao;
}

void TVendedorDaoImpl::PreencheCamposComplementares(TVendedor &pVendend)
{
    pVendend.Filial = filiais().FRetorna(pVendend.CodEmpresa);
}

std::optional<TVendedor> TVendedorDaoImpl::completo(std::optional<TVendedor> pVendedor)
{
    if (pVendedor)
        PreencheCamposComplementares(*pVendedor);
    return pVendedor;
}

std::optional<TVendedor> TVendedorDaoImpl::FRetorna(const QString &pCodvendedor,
                                                    bool pPeloCodBarrasVend)
{
    if (!pPeloCodBarrasVend)
        return completo(Retorna(porCodigoVendedor(pCodvendedor)));
    return completo(Retorna(
        TCondicao(u"CODBARRASVEND = :CODBARRASVEND"_s).Valor(u"CODBARRASVEND"_s, pCodvendedor)));
}

std::optional<TVendedor> TVendedorDaoImpl::FRetorna2(const QString &pCod_vendedor_java)
{
    return completo(Retorna(TCondicao(u"COD_VENDEDOR_JAVA = :COD_VENDEDOR_JAVA"_s)
                                .Valor(u"COD_VENDEDOR_JAVA"_s, pCod_vendedor_java)));
}

std::optional<TColVendend> TVendedorDaoImpl::FRetornaColecao(const TCondicao &pCondicao)
{
    std::optional<QList<TVendedor>> lista = RetornaLista(pCondicao);
    if (!lista)
        return std::nullopt;
    TColVendend vendedores;
    for (TVendedor &vendedor : *lista) {
        PreencheCamposComplementares(vendedor);
        vendedores.append(vendedor);
    }
    return vendedores;
}

std::optional<TColVendendSimples>
TVendedorDaoImpl::FRetornaColecaoSimples(const TCondicao &pCondicao)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT CODVENDEDOR, NOME, CODEMPRESA, COMISSAO, ATIVO, VALORDESCONTOMANGA "
                "FROM VENDEND"_s);
        pCondicao.AcrescentaEm(qry);
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        TColVendendSimples lista;
        for (; !qry.Eof(); qry.Next()) {
            TVendedorSimples vendedor;
            vendedor.CodVendedor = qry.FieldByName(u"CODVENDEDOR"_s).AsString();
            vendedor.CodEmpresa = qry.FieldByName(u"CODEMPRESA"_s).AsString();
            vendedor.Nome = qry.FieldByName(u"NOME"_s).AsString();
            vendedor.Comissao = qry.FieldByName(u"COMISSAO"_s).AsFloat();
            vendedor.Ativo = qry.FieldByName(u"ATIVO"_s).AsString();
            vendedor.Valordescontomanga = qry.FieldByName(u"VALORDESCONTOMANGA"_s).AsFloat();
            lista.append(vendedor);
        }
        return lista;
    } catch (const std::exception &e) {
        throw EBase(u"Houve um problema na montagem dos vendedores do DAV/Pré-Venda.\r"_s
                    + mensagemDe(e) + u'\r' + funcoes::NomeClasseErro(e));
    }
}

QString TVendedorDaoImpl::FRetornaNomeVendedor(const QString &pCodigo)
{
    return RetornaCampoDefault(porCodigoVendedor(pCodigo), u"NOME"_s, QString()).toString();
}

bool TVendedorDaoImpl::FInsere(const TVendedor &pVendend)
{
    TVendedor vendedor = pVendend;
    return Insere(vendedor);
}

bool TVendedorDaoImpl::FUpdate(const TVendedor &pVendend)
{
    return Atualiza(pVendend, porCodigoVendedor(pVendend.Codvendedor));
}

bool TVendedorDaoImpl::FDeleta(const QString &pCodvendedor)
{
    Deleta(porCodigoVendedor(pCodvendedor));
    return true;
}

bool TVendedorDaoImpl::FInsereColecao(const TColVendend &pVendend)
{
    return ParaCadaElemento(pVendend, [this](const TVendedor &v) { return FInsere(v); });
}

bool TVendedorDaoImpl::FUpdateColecao(const TColVendend &pVendend)
{
    return ParaCadaElemento(pVendend, [this](const TVendedor &v) { return FUpdate(v); });
}
