#include "tax/config/UPerfilImpostoController.h"

#include "catalog/products/UCadsegmDao.h"
#include "catalog/products/UClasfiscDao.h"
#include "catalog/products/UGruprodDao.h"
#include "catalog/products/UTipodeProdutoDao.h"
#include "core/data/ClassTratamentoOffline.h"
#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/log/ULogBO.h"
#include "core/session/USessao.h"
#include "core/util/Util.FormatoNumero.h"
#include "parameters/company/UCdopercDao.h"
#include "parameters/company/UParametrosBO.h"
#include "tax/config/UCst_ipiDaoImpl.h"
#include "tax/config/UPerfilImpostoBO.h"
#include "tax/config/UPerfilimpostoDAO.h"
#include "tax/config/UPerfilimposto_filialDAO.h"
#include "tax/config/UPerfilimposto_itensDAO.h"
#include "tax/config/UPerfilimposto_operacaoDAO.h"
#include "tax/config/UPerfilimposto_tributacaoDAO.h"
#include "tax/config/UPerfilimposto_tributacao_ufDAO.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

TFbConexao &conexaoPerfilImpostoController()
{
    return TConexao::getInstance().getConn();
}

const QString g_falhaBusca = u"Falha buscar os dados do Perfil de Imposto. "_s;
const QString g_falhaTributacao =
    u"Falha buscar os dados tributários gerais do Perfil de Imposto. "_s;
const QString g_falhaItensVinculados =
    u"Falha ao retornar dados dos itens vinculados ao Perfil de Imposto. "_s;

/// Audit observations stop growing at this length (the column takes 250).
constexpr qsizetype g_limiteObservacao = 249;

QString simNao(bool pValor)
{
    return pValor ? u"Sim"_s : u"Não"_s;
}

QString numero(double pValor)
{
    return TFormatoNumero::FloatToStr(pValor);
}

/// Adds the entries one by one, each time trimming the text; once it reaches the limit it is
/// cut there and nothing more is added.
template <class TLista, class F>
QString juntaLimitado(QString pTexto, const TLista &pLista, F pEntrada)
{
    for (const auto &elemento : pLista) {
        pTexto = (pTexto + pEntrada(elemento)).trimmed();
        if (pTexto.size() >= g_limiteObservacao)
            return pTexto.left(g_limiteObservacao);
    }
    return pTexto;
}

/// The five audit rows of a profile for one variant.
void gravaLogPerfil(TTipoAcaoLog pAcao, const TPerfilimposto &pCabecalho,
                    const TPerfilimposto_tributacao &pTributacao,
                    const TColPerfilimposto_tributacao_uf &pTributacaoUF,
                    const TColPerfilimposto_operacao &pOperacoes,
                    const TColPerfilimposto_filial &pFiliais)
{
    try {
        QString perfil, filiais, operacoes, tributacao, porEstado;
        if (pAcao != TTipoAcaoLog::tpExclusao) {
            perfil = u"Descrição: "_s + pCabecalho.Descricao + u" | "_s + u"Ativo: "_s
                     + simNao(pCabecalho.Ativo);
            filiais = u"Filiais: "_s;
            for (const TPerfilimposto_filial &filial : pFiliais)
                filiais = (filiais + u'\'' + filial.Codempresa + u"',"_s).trimmed();
            operacoes = juntaLimitado(QString(), pOperacoes, [](const TPerfilimposto_operacao &o) {
                return u"CodOper: "_s + o.Codoper;
            });
            const TPerfilimposto_tributacao &t = pTributacao;
            tributacao = u"Blq Alt NF.: "_s + simNao(t.BloquearAlteracaoEmissaoNF) + u"|"_s
                         + u"Aliq IPI: "_s + numero(t.Aliqipi) + u"|"_s + u"CST IPI: "_s + t.Cstipi
                         + u" | "_s + u"ST PIS: "_s + simNao(t.Stpis == 1) + u"|"_s + u"CST PIS: "_s
                         + t.Cstpis + u" | "_s + u"Aliq PIS: "_s + numero(t.Aliqpis) + u" | "_s
                         + u"ST COFINS: "_s + simNao(t.Stcofins == 1) + u"|"_s + u"CST COFINS: "_s
                         + t.Cstcofins + u"|"_s + u"Aliq COFINS: "_s + numero(t.Aliqcofins);
            porEstado =
                juntaLimitado(QString(), pTributacaoUF, [](const TPerfilimposto_tributacao_uf &u) {
                    return u"UF: "_s + u.Uf + u"|CST: "_s + u.CST + u"|CSOSN: "_s + u.CSOSN
                           + u"|CFOP: "_s + u.CFOP + u"|Aliq ICMS: "_s + numero(u.Aliqicms)
                           + u"|Base ICMS: "_s + numero(u.Baseicms) + u"|Aliq ST: "_s
                           + numero(u.Aliqicmsst) + u"|Base ST: "_s + numero(u.Baseicmsst)
                           + u"|MVA ST: "_s + numero(u.Mvaicmsst) + u"|Aliq FCP: "_s
                           + numero(u.Aliqfcp) + u';';
                });
        }
        const QString chave = QString::number(pCabecalho.Id);
        TLogBO &log = TLogBO::getInstancia();
        log.RegistraLog(u"PERFILIMPOSTO"_s, chave, pAcao, perfil);
        log.RegistraLog(u"PERFILIMPOSTO_FILIAL"_s, chave, pAcao, filiais);
        log.RegistraLog(u"PERFILIMPOSTO_OPERACAO"_s, chave, pAcao, operacoes);
        log.RegistraLog(u"PERFILIMPOSTO_TRIBUTACAO"_s, chave, pAcao, tributacao);
        log.RegistraLog(u"PERFILIMPOSTO_TRIBUTACAO_UF"_s, chave, pAcao, porEstado);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Falha ao gravar os dados de LOG do Perfil de Imposto."_s + mensagemDe(e), e);
    }
}

/// The audit row of a product's links.
void gravaLogItens(TTipoAcaoLog pAcao, const QString &pCodProd,
                   const TColPerfilimposto_itens &pItens)
{
    try {
        QString observacao;
        if (pAcao != TTipoAcaoLog::tpExclusao)
            observacao =
                juntaLimitado(u"ID_PerfilImposto: "_s, pItens, [](const TPerfilimposto_itens &i) {
                    return QString::number(i.Id_perfilimposto) + u"; "_s;
                });
        TLogBO::getInstancia().RegistraLog(u"PERFILIMPOSTO_ITENS"_s, pCodProd, pAcao, observacao);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Falha ao gravar os dados de LOG do Item do Perfil de Imposto."_s + mensagemDe(e), e);
    }
}

/// The variant as it is written: of the header's profile, with the screen's values.
TPerfilimposto_tributacao novaVariante(int pId_PerfilImposto, const TPerfilimposto_tributacao &pV)
{
    TPerfilimposto_tributacao n = pV;
    n.Id = 0;
    n.Id_perfilimposto = pId_PerfilImposto;
    n.ListaTributacaoUF.reset();
    return n;
}

/// Writes the variant's per-state rows anew.
void gravaPorEstado(TFbConexao &pConexao, int pId_PerfilImposto, int pId_Tributacao,
                    const TColPerfilimposto_tributacao_uf &pLista)
{
    const TPerfilimposto_tributacao_ufDAO dao(pConexao);
    for (TPerfilimposto_tributacao_uf u : pLista) {
        u.Id = 0;
        u.Id_perfilimposto = pId_PerfilImposto;
        u.Id_perfilimposto_tributacao = pId_Tributacao;
        dao.Insere(u);
    }
}

/// Runs pAcao in one transaction (the caller's when one is open); a failure is raised again as
/// pPrefixo followed by its message.
template <class F> auto gravaComPrefixo(const QString &pPrefixo, F pAcao)
{
    try {
        TEscopoTransacao transacao(conexaoPerfilImpostoController());
        auto resultado = pAcao();
        transacao.Confirma();
        return resultado;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pPrefixo + mensagemDe(e), e);
    }
}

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
    return comPrefixoDeErro(u"Falha ao retornar dados do Perfil de Imposto para NF. "_s, [&] {
        const TPerfilimpostoDAO dao(conexaoPerfilImpostoController());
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
    return comPrefixoDeErro(g_falhaBusca, [&] {
        return TPerfilimpostoDAO(conexaoPerfilImpostoController()).Retorna(pID);
    });
}

std::optional<TPerfilimposto> TPerfilImpostoController::buscaPerfilImpostoCompleto(int pID) const
{
    return comPrefixoDeErro(u"Falha ao retornar dados do Perfil de Imposto para NF. "_s, [&] {
        return TPerfilimpostoDAO(conexaoPerfilImpostoController()).RetornaPerfilImpostoCompleto(pID);
    });
}

std::optional<TColPerfilimposto> TPerfilImpostoController::buscaListaPerfilImposto() const
{
    return comPrefixoDeErro(u"Falha ao retornar dados da lista do Perfil de Imposto. "_s, [&] {
        return TPerfilimpostoDAO(conexaoPerfilImpostoController()).RetornaColecao(TCondicao(u"WHERE ATIVO = 1"_s));
    });
}

std::optional<TColPerfilimposto_filial>
TPerfilImpostoController::buscaPerfilImpostoFilial(int pID_PerfilImposto) const
{
    return comPrefixoDeErro(u"Falha ao retornar dados da filial do Perfil de Imposto. "_s, [&] {
        return TPerfilimposto_filialDAO(conexaoPerfilImpostoController()).RetornaColecao(
            retornaCondicao(pID_PerfilImposto, 0));
    });
}

std::optional<TColPerfilimposto_operacao>
TPerfilImpostoController::buscaPerfilImpostoOperacao(int pID_PerfilImposto) const
{
    return comPrefixoDeErro(u"Falha ao retornar dados do tipo de operação do Perfil de Imposto. "_s,
                            [&] {
                                return TPerfilimposto_operacaoDAO(conexaoPerfilImpostoController())
                                    .RetornaColecao(retornaCondicao(pID_PerfilImposto, 0));
                            });
}

std::optional<TColPerfilimposto_tributacao>
TPerfilImpostoController::buscaColPerfilImpostoTributacao(int pID_PerfilImposto) const
{
    return comPrefixoDeErro(g_falhaTributacao, [&] {
        return TPerfilimposto_tributacaoDAO(conexaoPerfilImpostoController()).RetornaColecao(
            retornaCondicao(pID_PerfilImposto, 0), true);
    });
}

std::optional<TPerfilimposto_tributacao>
TPerfilImpostoController::buscaPerfilImpostoTributacao(int pID_PerfilImposto,
                                                       const QString &pTribEspecifica) const
{
    Q_UNUSED(pTribEspecifica) // callers pass it; the default variant is asked all the same
    return comPrefixoDeErro(g_falhaTributacao, [&] {
        return TPerfilimposto_tributacaoDAO(conexaoPerfilImpostoController()).Retorna(
            pID_PerfilImposto, retornaCondicaoDadosTrib(QString(), QString()));
    });
}

std::optional<TColPerfilimposto_tributacao_uf>
TPerfilImpostoController::buscaPerfilImpostoTributacaoUF(int pID_PerfilImposto,
                                                         int pID_Tributacao) const
{
    return comPrefixoDeErro(
        u"Falha ao retornar dados da tributação por UF do Perfil de Imposto. "_s, [&] {
            return TPerfilimposto_tributacao_ufDAO(conexaoPerfilImpostoController())
                .RetornaColecao(retornaCondicao(pID_PerfilImposto, pID_Tributacao));
        });
}

std::optional<TColPerfilimposto_itens>
TPerfilImpostoController::buscaListaItens(int pID_PerfilImposto) const
{
    return comPrefixoDeErro(g_falhaItensVinculados, [&] {
        return TPerfilimposto_itensDAO(conexaoPerfilImpostoController()).RetornaColecao(
            retornaCondicao(pID_PerfilImposto, 0), true);
    });
}

std::optional<TColPerfilimposto_itens>
TPerfilImpostoController::buscaPerfilImpostoItens(const QString &pCodProd,
                                                  bool pCarregaProduto) const
{
    return comPrefixoDeErro(u"Falha ao retornar dados dos itens do Perfil de Imposto. "_s, [&] {
        return TPerfilimposto_itensDAO(conexaoPerfilImpostoController()).RetornaColecao(retornaCondicaoItem(pCodProd),
                                                                 pCarregaProduto);
    });
}

QString TPerfilImpostoController::buscaPerfilImpostoAnterior(int pID) const
{
    return comPrefixoDeErro(g_falhaBusca, [&] {
        return TPerfilimpostoDAO(conexaoPerfilImpostoController()).RetornaAnterior(pID);
    });
}

QString TPerfilImpostoController::buscaPerfilImpostoProximo(int pID) const
{
    return comPrefixoDeErro(g_falhaBusca, [&] {
        return TPerfilimpostoDAO(conexaoPerfilImpostoController()).RetornaProximo(pID);
    });
}

std::optional<TColPerfilimposto> TPerfilImpostoController::pesquisaPerfilImposto(
    const QString &pDescricao, const QString &pFilial, const QString &pCodOper,
    const QString &pProduto, const QString &pCodClasFiscal, const QString &pCodSegmento) const
{
    return comPrefixoDeErro(g_falhaBusca, [&] {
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
        return TPerfilimpostoDAO(conexaoPerfilImpostoController()).RetornaColecaoPesquisa(condicao);
    });
}

std::optional<TColCdoperc>
TPerfilImpostoController::buscaListaCDOperC(const TCondicao &pCondicao) const
{
    return comPrefixoDeErro(
        u"Falha ao retornar dados do Tipo de Operação do Perfil de Imposto. "_s, [&] {
            const TCondicao condicao =
                pCondicao.Vazia() ? TCondicao(
                    u"WHERE CDOPERC.TPOPERACAO IN ('2','3','4','9','A','B') AND "
                    "CDOPERC.ATIVO = 'S' ORDER BY CDOPERC.TPOPERACAO, CDOPERC.CODOPER"_s)
                                  : pCondicao;
            return TCdopercDaoImpl(conexaoPerfilImpostoController()).FRetornaColecao(condicao);
        });
}

std::optional<TColClasfisc> TPerfilImpostoController::buscaListaClasFiscal() const
{
    return comPrefixoDeErro(
        u"Falha ao retornar dados de Classificação Fiscal do Perfil de Imposto. "_s,
        [&] { return TClasfiscDao(conexaoPerfilImpostoController()).FRetornaColecao(); });
}

std::optional<TColCst_ipi> TPerfilImpostoController::buscaListaCSTIPI() const
{
    return comPrefixoDeErro(u"Falha ao retornar dados de CST IPI do Perfil de Imposto. "_s, [&] {
        return TCst_ipiDaoImpl(conexaoPerfilImpostoController()).FRetornaColecao();
    });
}

std::optional<TColCadsegm> TPerfilImpostoController::buscaListaSegmento() const
{
    return comPrefixoDeErro(
        u"Falha ao retornar dados de Segmento de Mercado do Perfil de Imposto. "_s,
        [&] { return TCadsegmDao(conexaoPerfilImpostoController()).FRetornaColecao(); });
}

QString TPerfilImpostoController::buscaGrupo(const QString &pCodGrupo) const
{
    return comPrefixoDeErro(
        u"Falha ao retornar dados de Grupo do produto do Perfil de Imposto. "_s, [&] {
            const std::optional<TGruprod> grupo =
                TGruprodDao(conexaoPerfilImpostoController()).FRetorna(pCodGrupo);
            return grupo ? grupo->Descricao : QString();
        });
}

QString TPerfilImpostoController::buscaTipoProduto(const QString &pCodTipoProduto) const
{
    return comPrefixoDeErro(
        u"Falha ao retornar dados do Tipo de Produto do Perfil de Imposto. "_s, [&] {
            const std::optional<TTipodeProduto> tipo =
                TTipodeProdutoDao(conexaoPerfilImpostoController()).FRetorna(pCodTipoProduto);
            return tipo ? tipo->Descricao : QString();
        });
}

std::optional<TColPerfilimposto> TPerfilImpostoController::buscaPerfilImpostoPorClasFiscal() const
{
    return comPrefixoDeErro(u"Falha ao retornar Perfil de Imposto por classificação fiscal do \r"_s,
                            [&] {
                                return TPerfilimpostoDAO(conexaoPerfilImpostoController())
                                    .RetornaColPerfilPorClasFiscal();
                            });
}

std::optional<TColPerfilimposto> TPerfilImpostoController::buscaPerfilImpostoPorSegmento() const
{
    return comPrefixoDeErro(u"Falha ao retornar Perfil de Imposto por segmento do \r"_s, [&] {
        return TPerfilimpostoDAO(conexaoPerfilImpostoController()).RetornaColPerfilPorSegmento();
    });
}

bool TPerfilImpostoController::existeProdutoPerfilImposto(int pId_PerfilImposto) const
{
    return comPrefixoDeErro(
        u"Falha ao retornar validação se existe produto vinculado ao Perfil de Imposto. "_s, [&] {
            return TPerfilimposto_itensDAO(conexaoPerfilImpostoController()).ExisteProdutoPerfilImpsoto(pId_PerfilImposto);
        });
}

bool TPerfilImpostoController::produtoTemPerfilImposto(const QString &pCodProd) const
{
    return comPrefixoDeErro(
        u"Falha ao retornar validação se o produto tem vínculo com um Perfil de "
        "Imposto. "_s,
        [&] {
            return TPerfilimposto_itensDAO(conexaoPerfilImpostoController())
                .ProdutoTemPerfilImposto(pCodProd);
        });
}

bool TPerfilImpostoController::validaPerfilImpostoItemRepetido(int pId_PerfilImposto,
                                                               const QString &pCodProd) const
{
    return comPrefixoDeErro(g_falhaItensVinculados + u'\r', [&] {
        return TPerfilimposto_itensDAO(conexaoPerfilImpostoController())
            .RetornaProduto(pId_PerfilImposto, pCodProd)
            .has_value();
    });
}

int TPerfilImpostoController::validaPerfilImpostoOperacaoRepetida(const QString &pCodOper,
                                                                  const QString &pCodEmpresa) const
{
    return comPrefixoDeErro(g_falhaItensVinculados, [&] {
        return TPerfilimposto_operacaoDAO(conexaoPerfilImpostoController()).RetornaOperVinculada(pCodOper, pCodEmpresa);
    });
}

std::optional<QStringList>
TPerfilImpostoController::RetornaListaPerfilImpostoID(const QString &pCodOper,
                                                      const QString &pCodEmpresa) const
{
    return comPrefixoDeErro(g_falhaItensVinculados, [&] {
        return TPerfilimposto_operacaoDAO(conexaoPerfilImpostoController()).RetornaListaOperVinculada(pCodOper,
                                                                               pCodEmpresa);
    });
}

bool TPerfilImpostoController::gravaPerfilImposto(
    TPerfilimposto &pCabecalho, const TColPerfilimposto_filial &pColFilial,
    const TColPerfilimposto_operacao &pColOperacao,
    const TColPerfilimposto_tributacao &pColTributacao) const
{
    TPerfilimposto cabecalho = pCabecalho;
    const bool gravado = gravaComPrefixo(u"Falha ao gravar os dados do Perfil de Imposto."_s, [&] {
        TFbConexao &c = conexaoPerfilImpostoController();
        const TPerfilimpostoDAO daoPerfil(c);
        TPerfilimposto_tributacaoDAO daoTributacao(c);
        TColPerfilimposto_filial filiais = pColFilial;
        TColPerfilimposto_operacao operacoes = pColOperacao;
        const bool novo = cabecalho.Id == 0;
        if (novo) {
            daoPerfil.Insere(cabecalho);
            for (TPerfilimposto_filial &f : filiais)
                f.Id_perfilimposto = cabecalho.Id;
            for (TPerfilimposto_operacao &o : operacoes)
                o.Id_perfilimposto = cabecalho.Id;
        } else {
            if (const std::optional<TPerfilimposto> armazenado =
                    daoPerfil.RetornaPerfilImpostoCompleto(cabecalho.Id)) {
                for (const TPerfilimposto_tributacao &antiga : armazenado->ColTributacoes) {
                    const bool fica = std::any_of(
                        pColTributacao.cbegin(), pColTributacao.cend(),
                        [&](const TPerfilimposto_tributacao &v) { return v.Id == antiga.Id; });
                    if (!fica)
                        daoTributacao.Deleta(cabecalho.Id, antiga.Id);
                }
            }
            daoPerfil.Update(cabecalho);
            TPerfilimposto_filialDAO(c).Deleta(cabecalho.Id);
            TPerfilimposto_operacaoDAO(c).Deleta(cabecalho.Id);
            TPerfilimposto_tributacao_ufDAO(c).Deleta(cabecalho.Id, 0);
        }
        TPerfilimposto_filialDAO(c).InsereColecao(filiais);
        TPerfilimposto_operacaoDAO(c).InsereColecao(operacoes);
        for (const TPerfilimposto_tributacao &v : pColTributacao) {
            TPerfilimposto_tributacao n = novaVariante(cabecalho.Id, v);
            const bool existe =
                !novo
                && daoTributacao
                       .Retorna(cabecalho.Id,
                                TCondicao(u"AND PERFILIMPOSTO_TRIBUTACAO.ID = :ID_VARIANTE"_s)
                                    .Valor(u"ID_VARIANTE"_s, v.Id))
                       .has_value();
            if (existe) {
                n.Id = v.Id;
                daoTributacao.Update(n);
            } else {
                daoTributacao.Insere(n);
            }
            const TColPerfilimposto_tributacao_uf porEstado =
                v.ListaTributacaoUF.value_or(TColPerfilimposto_tributacao_uf());
            gravaPorEstado(c, cabecalho.Id, n.Id, porEstado);
            gravaLogPerfil(novo ? TTipoAcaoLog::tpInclusao : TTipoAcaoLog::tpAlteracao, cabecalho,
                           n, porEstado, operacoes, filiais);
        }
        return true;
    });
    pCabecalho.Id = cabecalho.Id;
    return gravado;
}

bool TPerfilImpostoController::gravaItemPerfilImposto(
    const QString &pCodProd, const TColPerfilimposto_itens &pColPerfilImpostoItem,
    bool pExcluiExistentes) const
{
    return gravaComPrefixo(u"Falha ao gravar os dados do item do Perfil de Imposto."_s, [&] {
        const TPerfilimposto_itensDAO dao(conexaoPerfilImpostoController());
        const bool tinha = dao.RetornaColecao(retornaCondicaoItem(pCodProd), false).has_value();
        if (tinha && pExcluiExistentes)
            dao.DeletaProduto(pCodProd);
        dao.InsereColecao(pColPerfilImpostoItem);
        gravaLogItens(tinha ? TTipoAcaoLog::tpAlteracao : TTipoAcaoLog::tpInclusao, pCodProd,
                      pColPerfilImpostoItem);
        return true;
    });
}

bool TPerfilImpostoController::excluiPerfilImposto(const TPerfilimposto &pCabecalho) const
{
    if (pCabecalho.Id == 0)
        return false;
    return gravaComPrefixo(u"Falha ao excluir os dados do Perfil de Imposto. \r"_s, [&] {
        TFbConexao &c = conexaoPerfilImpostoController();
        const int id = pCabecalho.Id;
        TPerfilimpostoDAO(c).Deleta(id);
        TPerfilimposto_filialDAO(c).Deleta(id);
        TPerfilimposto_operacaoDAO(c).Deleta(id);
        TPerfilimposto_tributacaoDAO(c).Deleta(id, 0);
        TPerfilimposto_tributacao_ufDAO(c).Deleta(id, 0);
        TPerfilimposto_itensDAO(c).Deleta(id);
        gravaLogPerfil(TTipoAcaoLog::tpExclusao, pCabecalho, TPerfilimposto_tributacao(), {}, {},
                       {});
        return true;
    });
}

bool TPerfilImpostoController::excluiItemPerfilImposto(const QString &pCodProd) const
{
    if (pCodProd.isEmpty())
        return false;
    return gravaComPrefixo(u"Falha ao excluir os dados do item do Perfil de Imposto. "_s, [&] {
        TPerfilimposto_itensDAO(conexaoPerfilImpostoController()).DeletaProduto(pCodProd);
        gravaLogItens(TTipoAcaoLog::tpExclusao, pCodProd, {});
        return true;
    });
}

int TPerfilImpostoController::retornaIDAtual() const
{
    return gravaComPrefixo(u"Falha buscar o ID atual do Perfil de Imposto. "_s,
                           [&] { return TPerfilimpostoDAO(conexaoPerfilImpostoController()).RetornaIDAtual(); });
}

bool TPerfilImpostoController::validaOffline() const
{
    const TTratamentoOffline offline(conexaoPerfilImpostoController(), false);
    return !(offline.FClienteUsaOffline() && !offline.FFilialServidor()
             && offline.FFilialClienteIntegracaoOffLine(TSessao::get().Filial().Codempresa));
}

bool TPerfilImpostoController::validaCST(const QString &pCST) const
{
    return comPrefixoDeErro(u"Falha ao validar CST. \r"_s,
                            [&] { return !TPerfilImpostoBO::getInstancia().validaCST(pCST); });
}

bool TPerfilImpostoController::validaCSOSN(const QString &pCSOSN) const
{
    return comPrefixoDeErro(u"Falha ao validar CSOSN. \r"_s,
                            [&] { return !TPerfilImpostoBO::getInstancia().validaCSOSN(pCSOSN); });
}

bool TPerfilImpostoController::validaCFOPItem(const QString &pCFOP) const
{
    return comPrefixoDeErro(u"Falha ao validar CFOP. \r"_s, [&] {
        return !TPerfilImpostoBO::getInstancia().validaCFOPItem(pCFOP);
    });
}

bool TPerfilImpostoController::validaCSTcomCFOP(const QString &pCST, const QString &pCFOPItem) const
{
    return comPrefixoDeErro(u"Falha ao validar vinculo entre o CST e CFOP. \r"_s, [&] {
        return !TPerfilImpostoBO::getInstancia().validaCSTcomCFOP(pCST, pCFOPItem);
    });
}

bool TPerfilImpostoController::validaCSTIPI(double pAliqCSTIPI, const QString &pCodCSTIPI) const
{
    return comPrefixoDeErro(u"Falha ao validar CST IPI. \r"_s, [&] {
        return !TPerfilImpostoBO::getInstancia().validaCSTIPI(pAliqCSTIPI, pCodCSTIPI);
    });
}
