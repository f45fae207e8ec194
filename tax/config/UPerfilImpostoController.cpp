#include "tax/config/UPerfilImpostoController.h"

#include "catalog/products/UCadsegmDao.h"
#include "catalog/products/UClasfiscDao.h"
#include "catalog/products/UGruprodDao.h"
#include "catalog/products/UTipodeProdutoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "parameters/company/UCdopercDao.h"
#include "parameters/company/UParametrosBO.h"
#include "tax/config/UCst_ipiDaoImpl.h"
#include "tax/config/UPerfilimpostoDAO.h"
#include "tax/config/UPerfilimposto_filialDAO.h"
#include "tax/config/UPerfilimposto_itensDAO.h"
#include "tax/config/UPerfilimposto_operacaoDAO.h"
#include "tax/config/UPerfilimposto_tributacaoDAO.h"
#include "tax/config/UPerfilimposto_tributacao_ufDAO.h"

using namespace Qt::StringLiterals;

namespace {

TFbConexao &conexao()
{
    return TConexao::getInstance().getConn();
}

/// Runs pAcao; a failure is raised again as pPrefixo followed by its message.
template <class F> auto comPrefixo(const QString &pPrefixo, F pAcao)
{
    try {
        return pAcao();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pPrefixo + mensagemDe(e), e);
    }
}

const QString g_falhaBusca = u"Falha buscar os dados do Perfil de Imposto. "_s;
const QString g_falhaTributacao =
    u"Falha buscar os dados tributários gerais do Perfil de Imposto. "_s;
const QString g_falhaItensVinculados =
    u"Falha ao retornar dados dos itens vinculados ao Perfil de Imposto. "_s;

} // namespace

TPerfilImpostoController &TPerfilImpostoController::getInstancia()
{
    static TPerfilImpostoController instancia;
    return instancia;
}

std::optional<TPerfilimposto> TPerfilImpostoController::buscaPerfilImpostoNF(
    const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper,
    const QString &pCodClasFiscal, const QString &pCodSegmento) const
{
    return buscaNF(pCodProd, pCodEmpresa, pCodOper, pCodClasFiscal, pCodSegmento, false);
}

std::optional<TPerfilimposto> TPerfilImpostoController::buscaPerfilImpostoNFSubstBA(
    const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper,
    const QString &pCodClasFiscal, const QString &pCodSegmento) const
{
    return buscaNF(pCodProd, pCodEmpresa, pCodOper, pCodClasFiscal, pCodSegmento, true);
}

std::optional<TPerfilimposto>
TPerfilImpostoController::buscaNF(const QString &pCodProd, const QString &pCodEmpresa,
                                  const QString &pCodOper, const QString &pCodClasFiscal,
                                  const QString &pCodSegmento, bool pSubstBA) const
{
    return comPrefixo(u"Falha ao retornar dados do Perfil de Imposto para NF. "_s, [&] {
        const TPerfilimpostoDAO dao(conexao());
        // The BA form runs its own query at every step, so that no step brings a profile
        // without a CSOSN 201 or 202 row.
        const auto consulta = [&](const QString &pClasFiscal, const QString &pSegmento) {
            return pSubstBA ? dao.RetornaPerfilImpostoNFSubstBA(pCodProd, pCodEmpresa, pCodOper,
                                                                pClasFiscal, pSegmento)
                            : dao.RetornaPerfilImpostoNF(pCodProd, pCodEmpresa, pCodOper,
                                                         pClasFiscal, pSegmento);
        };
        std::optional<TPerfilimposto> resultado = consulta(QString(), QString());

        TParametrosBO &parametros = TParametrosBO::getInstancia();
        const TPerfilimposto_config config = parametros.ConfigPerfilImposto();
        const bool porClasFiscal = config.Usaclassificacaofiscal;
        const bool porSegmento = config.Usasegmento;
        int ordemClasFiscal = -1;
        int ordemSegmento = -1;
        int repeticoes = 0;
        if (porClasFiscal) {
            ordemClasFiscal = parametros.getParaDiv(u"ORDEM_CLASFISCAL_PERFIL"_s).CampoInteger;
            ++repeticoes;
        }
        if (porSegmento) {
            ordemSegmento = parametros.getParaDiv(u"ORDEM_SEGMENTO_PERFIL"_s).CampoInteger;
            ++repeticoes;
        }

        bool tentou = false;
        for (int i = 0; i < repeticoes; ++i) {
            if (porClasFiscal
                && (!porSegmento || ordemSegmento == -1 || ordemClasFiscal < ordemSegmento
                    || tentou)) {
                if (!pCodClasFiscal.trimmed().isEmpty()) {
                    if (std::optional<TPerfilimposto> achado =
                            consulta(pCodClasFiscal, QString())) {
                        resultado = std::move(achado);
                        break;
                    }
                }
                tentou = true;
            }
            if (porSegmento
                && (!porClasFiscal || ordemClasFiscal == -1 || ordemSegmento < ordemClasFiscal
                    || tentou)) {
                if (!pCodSegmento.trimmed().isEmpty()) {
                    if (std::optional<TPerfilimposto> achado = consulta(QString(), pCodSegmento)) {
                        resultado = std::move(achado);
                        break;
                    }
                }
            }
            tentou = true;
        }

        // The variant of both codes wins over everything found before.
        if (porClasFiscal && porSegmento && !pCodClasFiscal.isEmpty() && !pCodSegmento.isEmpty()) {
            if (std::optional<TPerfilimposto> achado = consulta(pCodClasFiscal, pCodSegmento))
                resultado = std::move(achado);
        }
        return resultado;
    });
}

bool TPerfilImpostoController::UsaCSOSNPerfilImposto() const
{
    return TParametrosBO::getInstancia().ConfigPerfilImposto().ConsiderarCSOSNPerfil;
}

TCondicao TPerfilImpostoController::retornaCondicao(int pID_PerfilImposto, int pID_Tributacao)
{
    if (pID_Tributacao <= 0)
        return TCondicao(u"WHERE ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO"_s)
            .Valor(u"ID_PERFILIMPOSTO"_s, pID_PerfilImposto);
    return TCondicao(u"WHERE ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO "
                     "AND ID_PERFILIMPOSTO_TRIBUTACAO = :ID_PERFILIMPOSTO_TRIBUTACAO"_s)
        .Valor(u"ID_PERFILIMPOSTO"_s, pID_PerfilImposto)
        .Valor(u"ID_PERFILIMPOSTO_TRIBUTACAO"_s, pID_Tributacao);
}

TCondicao TPerfilImpostoController::retornaCondicaoDadosTrib(const QString &pCodClasFiscal,
                                                             const QString &pCodSegmento)
{
    if (pCodClasFiscal.isEmpty() && pCodSegmento.isEmpty())
        return TCondicao(u"AND PERFILIMPOSTO_TRIBUTACAO.PADRAO = 1 \r"_s);
    QString fragmento = u"AND PERFILIMPOSTO_TRIBUTACAO.PADRAO = 0"_s;
    if (!pCodClasFiscal.isEmpty())
        fragmento += u"\rAND PERFILIMPOSTO_TRIBUTACAO.CODCLASSIFICACAOFISCAL = :CODCLASFISCAL"_s;
    if (!pCodSegmento.isEmpty())
        fragmento += u"\rAND PERFILIMPOSTO_TRIBUTACAO.CODSEGMENTO = :CODSEGMENTO"_s;
    TCondicao condicao(fragmento);
    if (!pCodClasFiscal.isEmpty())
        condicao.Valor(u"CODCLASFISCAL"_s, pCodClasFiscal);
    if (!pCodSegmento.isEmpty())
        condicao.Valor(u"CODSEGMENTO"_s, pCodSegmento);
    return condicao;
}

TCondicao TPerfilImpostoController::retornaCondicaoItem(const QString &pCodProd)
{
    return TCondicao(u"WHERE CODPROD = :CODPROD"_s).Valor(u"CODPROD"_s, pCodProd);
}

std::optional<TPerfilimposto> TPerfilImpostoController::buscaPerfilImposto(int pID) const
{
    return comPrefixo(g_falhaBusca, [&] { return TPerfilimpostoDAO(conexao()).Retorna(pID); });
}

std::optional<TPerfilimposto> TPerfilImpostoController::buscaPerfilImpostoCompleto(int pID) const
{
    return comPrefixo(u"Falha ao retornar dados do Perfil de Imposto para NF. "_s, [&] {
        return TPerfilimpostoDAO(conexao()).RetornaPerfilImpostoCompleto(pID);
    });
}

std::optional<TColPerfilimposto> TPerfilImpostoController::buscaListaPerfilImposto() const
{
    return comPrefixo(u"Falha ao retornar dados da lista do Perfil de Imposto. "_s, [&] {
        return TPerfilimpostoDAO(conexao()).RetornaColecao(TCondicao(u"WHERE ATIVO = 1"_s));
    });
}

std::optional<TColPerfilimposto_filial>
TPerfilImpostoController::buscaPerfilImpostoFilial(int pID_PerfilImposto) const
{
    return comPrefixo(u"Falha ao retornar dados da filial do Perfil de Imposto. "_s, [&] {
        return TPerfilimposto_filialDAO(conexao()).RetornaColecao(
            retornaCondicao(pID_PerfilImposto, 0));
    });
}

std::optional<TColPerfilimposto_operacao>
TPerfilImpostoController::buscaPerfilImpostoOperacao(int pID_PerfilImposto) const
{
    return comPrefixo(u"Falha ao retornar dados do tipo de operação do Perfil de Imposto. "_s, [&] {
        return TPerfilimposto_operacaoDAO(conexao()).RetornaColecao(
            retornaCondicao(pID_PerfilImposto, 0));
    });
}

std::optional<TColPerfilimposto_tributacao>
TPerfilImpostoController::buscaColPerfilImpostoTributacao(int pID_PerfilImposto) const
{
    return comPrefixo(g_falhaTributacao, [&] {
        return TPerfilimposto_tributacaoDAO(conexao()).RetornaColecao(
            retornaCondicao(pID_PerfilImposto, 0), true);
    });
}

std::optional<TPerfilimposto_tributacao>
TPerfilImpostoController::buscaPerfilImpostoTributacao(int pID_PerfilImposto,
                                                       const QString &pTribEspecifica) const
{
    Q_UNUSED(pTribEspecifica) // callers pass it; the default variant is asked all the same
    return comPrefixo(g_falhaTributacao, [&] {
        return TPerfilimposto_tributacaoDAO(conexao()).Retorna(
            pID_PerfilImposto, retornaCondicaoDadosTrib(QString(), QString()));
    });
}

std::optional<TColPerfilimposto_tributacao_uf>
TPerfilImpostoController::buscaPerfilImpostoTributacaoUF(int pID_PerfilImposto,
                                                         int pID_Tributacao) const
{
    return comPrefixo(u"Falha ao retornar dados da tributação por UF do Perfil de Imposto. "_s,
                      [&] {
                          return TPerfilimposto_tributacao_ufDAO(conexao()).RetornaColecao(
                              retornaCondicao(pID_PerfilImposto, pID_Tributacao));
                      });
}

std::optional<TColPerfilimposto_itens>
TPerfilImpostoController::buscaListaItens(int pID_PerfilImposto) const
{
    return comPrefixo(g_falhaItensVinculados, [&] {
        return TPerfilimposto_itensDAO(conexao()).RetornaColecao(
            retornaCondicao(pID_PerfilImposto, 0), true);
    });
}

std::optional<TColPerfilimposto_itens>
TPerfilImpostoController::buscaPerfilImpostoItens(const QString &pCodProd,
                                                  bool pCarregaProduto) const
{
    return comPrefixo(u"Falha ao retornar dados dos itens do Perfil de Imposto. "_s, [&] {
        return TPerfilimposto_itensDAO(conexao()).RetornaColecao(retornaCondicaoItem(pCodProd),
                                                                 pCarregaProduto);
    });
}

QString TPerfilImpostoController::buscaPerfilImpostoAnterior(int pID) const
{
    return comPrefixo(g_falhaBusca,
                      [&] { return TPerfilimpostoDAO(conexao()).RetornaAnterior(pID); });
}

QString TPerfilImpostoController::buscaPerfilImpostoProximo(int pID) const
{
    return comPrefixo(g_falhaBusca,
                      [&] { return TPerfilimpostoDAO(conexao()).RetornaProximo(pID); });
}

std::optional<TColPerfilimposto> TPerfilImpostoController::pesquisaPerfilImposto(
    const QString &pDescricao, const QString &pFilial, const QString &pCodOper,
    const QString &pProduto, const QString &pCodClasFiscal, const QString &pCodSegmento) const
{
    return comPrefixo(g_falhaBusca, [&] {
        QStringList testes;
        TCondicao valores;
        const auto filtra = [&](const QString &pValor, const QString &pTeste,
                                const QString &pParametro, const QString &pLigado) {
            if (pValor.isEmpty())
                return;
            testes << pTeste;
            valores.Valor(pParametro, pLigado);
        };
        // The pattern is in capitals and the column as stored, as the screen always did. Values
        // are cast so that a text longer than its column finds nothing instead of failing.
        const auto igual = [](const QString &pColuna, const QString &pParametro) {
            return pColuna + u" = CAST(:"_s + pParametro + u" AS VARCHAR(100))"_s;
        };
        filtra(pDescricao, u"DESCRICAO LIKE CAST(:DESCRICAO AS VARCHAR(210))"_s, u"DESCRICAO"_s,
               u'%' + pDescricao.toUpper() + u'%');
        filtra(pFilial, igual(u"CODEMPRESA"_s, u"CODEMPRESA"_s), u"CODEMPRESA"_s, pFilial);
        filtra(pCodOper, igual(u"CODOPER"_s, u"CODOPER"_s), u"CODOPER"_s, pCodOper);
        filtra(pProduto, igual(u"CODPROD"_s, u"CODPROD"_s), u"CODPROD"_s, pProduto);
        filtra(pCodClasFiscal, igual(u"CODCLASSIFICACAOFISCAL"_s, u"CODCLASFISCAL"_s),
               u"CODCLASFISCAL"_s, pCodClasFiscal);
        filtra(pCodSegmento, igual(u"CODSEGMENTO"_s, u"CODSEGMENTO"_s), u"CODSEGMENTO"_s,
               pCodSegmento);
        TCondicao condicao(testes.isEmpty() ? QString() : u"WHERE "_s + testes.join(u" AND "_s));
        for (const auto &[nome, valor] : valores.Valores())
            condicao.Valor(nome, valor);
        return TPerfilimpostoDAO(conexao()).RetornaColecaoPesquisa(condicao);
    });
}

std::optional<TColCdoperc>
TPerfilImpostoController::buscaListaCDOperC(const TCondicao &pCondicao) const
{
    return comPrefixo(u"Falha ao retornar dados do Tipo de Operação do Perfil de Imposto. "_s, [&] {
        const TCondicao condicao =
            pCondicao.Vazia()
                ? TCondicao(u"WHERE CDOPERC.TPOPERACAO IN ('2','3','4','9','A','B') AND "
                            "CDOPERC.ATIVO = 'S' ORDER BY CDOPERC.TPOPERACAO, CDOPERC.CODOPER"_s)
                : pCondicao;
        return TCdopercDaoImpl(conexao()).FRetornaColecao(condicao);
    });
}

std::optional<TColClasfisc> TPerfilImpostoController::buscaListaClasFiscal() const
{
    return comPrefixo(u"Falha ao retornar dados de Classificação Fiscal do Perfil de Imposto. "_s,
                      [&] { return TClasfiscDao(conexao()).FRetornaColecao(); });
}

std::optional<TColCst_ipi> TPerfilImpostoController::buscaListaCSTIPI() const
{
    return comPrefixo(u"Falha ao retornar dados de CST IPI do Perfil de Imposto. "_s,
                      [&] { return TCst_ipiDaoImpl(conexao()).FRetornaColecao(); });
}

std::optional<TColCadsegm> TPerfilImpostoController::buscaListaSegmento() const
{
    return comPrefixo(u"Falha ao retornar dados de Segmento de Mercado do Perfil de Imposto. "_s,
                      [&] { return TCadsegmDao(conexao()).FRetornaColecao(); });
}

QString TPerfilImpostoController::buscaGrupo(const QString &pCodGrupo) const
{
    return comPrefixo(u"Falha ao retornar dados de Grupo do produto do Perfil de Imposto. "_s, [&] {
        const std::optional<TGruprod> grupo = TGruprodDao(conexao()).FRetorna(pCodGrupo);
        return grupo ? grupo->Descricao : QString();
    });
}

QString TPerfilImpostoController::buscaTipoProduto(const QString &pCodTipoProduto) const
{
    return comPrefixo(u"Falha ao retornar dados do Tipo de Produto do Perfil de Imposto. "_s, [&] {
        const std::optional<TTipodeProduto> tipo =
            TTipodeProdutoDao(conexao()).FRetorna(pCodTipoProduto);
        return tipo ? tipo->Descricao : QString();
    });
}

std::optional<TColPerfilimposto> TPerfilImpostoController::buscaPerfilImpostoPorClasFiscal() const
{
    return comPrefixo(u"Falha ao retornar Perfil de Imposto por classificação fiscal do \r"_s,
                      [&] { return TPerfilimpostoDAO(conexao()).RetornaColPerfilPorClasFiscal(); });
}

std::optional<TColPerfilimposto> TPerfilImpostoController::buscaPerfilImpostoPorSegmento() const
{
    return comPrefixo(u"Falha ao retornar Perfil de Imposto por segmento do \r"_s,
                      [&] { return TPerfilimpostoDAO(conexao()).RetornaColPerfilPorSegmento(); });
}

bool TPerfilImpostoController::existeProdutoPerfilImposto(int pId_PerfilImposto) const
{
    return comPrefixo(
        u"Falha ao retornar validação se existe produto vinculado ao Perfil de Imposto. "_s, [&] {
            return TPerfilimposto_itensDAO(conexao()).ExisteProdutoPerfilImpsoto(pId_PerfilImposto);
        });
}

bool TPerfilImpostoController::produtoTemPerfilImposto(const QString &pCodProd) const
{
    return comPrefixo(
        u"Falha ao retornar validação se o produto tem vínculo com um Perfil de "
        "Imposto. "_s,
        [&] { return TPerfilimposto_itensDAO(conexao()).ProdutoTemPerfilImposto(pCodProd); });
}

bool TPerfilImpostoController::validaPerfilImpostoItemRepetido(int pId_PerfilImposto,
                                                               const QString &pCodProd) const
{
    return comPrefixo(g_falhaItensVinculados + u'\r', [&] {
        return TPerfilimposto_itensDAO(conexao())
            .RetornaProduto(pId_PerfilImposto, pCodProd)
            .has_value();
    });
}

int TPerfilImpostoController::validaPerfilImpostoOperacaoRepetida(const QString &pCodOper,
                                                                  const QString &pCodEmpresa) const
{
    return comPrefixo(g_falhaItensVinculados, [&] {
        return TPerfilimposto_operacaoDAO(conexao()).RetornaOperVinculada(pCodOper, pCodEmpresa);
    });
}

std::optional<QStringList>
TPerfilImpostoController::RetornaListaPerfilImpostoID(const QString &pCodOper,
                                                      const QString &pCodEmpresa) const
{
    return comPrefixo(g_falhaItensVinculados, [&] {
        return TPerfilimposto_operacaoDAO(conexao()).RetornaListaOperVinculada(pCodOper,
                                                                               pCodEmpresa);
    });
}
