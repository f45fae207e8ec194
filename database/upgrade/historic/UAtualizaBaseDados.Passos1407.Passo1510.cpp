// The step 15.10: transfer keys by branch, product subdivisions, label models and the versions
// of the issuing programs.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"

using namespace Qt::StringLiterals;
using namespace Passos1407;

void TAtualizaBaseDados::PAtualizaTABETQ()
{
    const QString base = u"PAtualizaTABETQ   TAB: TABETQ   CAMP: "_s;
    // Each statement commits on its own; the first failure ends the routine.
    const auto executa = [&](const QString &pSql, const QString &pCampo) {
        return executaRelatando(*this, pSql, base + pCampo);
    };
    const QString chave = u"ARQUIVO,POSICAO,MODELO"_s;
    // A key already on the model keeps its rows' uniqueness; only an older one gives way.
    const bool chaveAtual = camposDaChavePrimaria(*this, u"TABETQ"_s) == camposDaLista(chave);
    if (!chaveAtual && VerificaExistencia(u"PK_TABETQ"_s, u"TABETQ"_s, 4)
        && !executa(u"ALTER TABLE TABETQ DROP CONSTRAINT PK_TABETQ"_s, u"Exclui PK"_s))
        return;
    if (!VerificaExistencia(u"MODELO"_s, u"TABETQ"_s, 2)) {
        if (!executa(u"ALTER TABLE TABETQ ADD MODELO INTEIRO DEFAULT 0 NOT NULL"_s,
                     u"Cria campo MODELO"_s)
            || !executa(u"UPDATE TABETQ SET MODELO = 0"_s, u"Update campo MODELO"_s))
            return;
    }
    try {
        fbCriaConstraint(u"PK"_s, u"PK_TABETQ"_s, chave, u"TABETQ"_s);
    } catch (const std::exception &e) {
        RegistraErro(base + u"Cria PK"_s, u"Exceção: "_s + mensagemDe(e));
        return;
    }
    executa(u"UPDATE TABETQ SET MODELO = 1 WHERE ARQUIVO = '3' AND MODELO <> 1"_s,
            u"Atualiza MODELOS"_s);
}

void TAtualizaBaseDados::pExcluiUDFRound()
{
    const QString contexto = u"pExcluiUDFRound   TAB: UDF´s   CAMP: Exclui UDF Round"_s;
    try {
        if (lista(*this, u"SELECT RDB$FUNCTION_NAME FROM RDB$FUNCTIONS WHERE "
                         u"UPPER(TRIM(RDB$FUNCTION_NAME)) = 'ROUND' AND RDB$MODULE_NAME IS NOT "
                         u"NULL"_s)
                .isEmpty())
            return;
    } catch (const std::exception &e) {
        RegistraErro(contexto, u"Exceção: "_s + mensagemDe(e));
        return;
    }
    executaRelatando(*this, u"drop external function Round"_s, contexto);
}

void TAtualizaBaseDados::pAtualizaScript1510(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 15.10"_s, TFormaErro::Relatorio, [&] {
        campos(*this, {{u"PARACAD", u"ACESSOFILIALLOCAL", u"INTEIRO", u"0"},
                       {u"CDOPERC", u"NAOGERAPISCOFINS", u"INTEIRO", u"0"}});
        const QString chaveTransf = u"ID_TRANSF_ESTOQUE,CODEMPRESA_ORIGEM,CODEMPRESA_DESTINO"_s;
        if (camposDaChavePrimaria(*this, u"TRANSF_ESTOQUE"_s) != camposDaLista(chaveTransf)) {
            fbExcluiConstraint(u"PK_TRANSF_ESTOQUE"_s, u"TRANSF_ESTOQUE"_s);
            PAtivaTriggers(u"TRANSF_ESTOQUE"_s, false);
            fbCriaConstraint(u"PK"_s, u"PK_TRANSF_ESTOQUE"_s, chaveTransf, u"TRANSF_ESTOQUE"_s);
            PAtivaTriggers(u"TRANSF_ESTOQUE"_s, true);
        }
        const QString chaveItens =
            u"ID_TRANSF_ESTOQUE_ITENS,CODEMPRESA_ORIGEM,CODEMPRESA_DESTINO"_s;
        if (camposDaChavePrimaria(*this, u"TRANSF_ESTOQUE_ITENS"_s) != camposDaLista(chaveItens)) {
            PAtivaTriggers(u"TRANSF_ESTOQUE_ITENS"_s, false);
            fbExcluiConstraint(u"PK_TRANSF_ESTOQUE_ITENS"_s, u"TRANSF_ESTOQUE_ITENS"_s);
            campos(*this, {{u"TRANSF_ESTOQUE_ITENS", u"CODEMPRESA_ORIGEM", u"CHAR2"},
                           {u"TRANSF_ESTOQUE_ITENS", u"CODEMPRESA_DESTINO", u"CHAR2"},
                           {u"TRANSF_ESTOQUE_ITENS", u"CODEMPRESA_ORIGEM", u"CHAR2", u"", true},
                           {u"TRANSF_ESTOQUE_ITENS", u"CODEMPRESA_DESTINO", u"CHAR2", u"", true}});
            fbCriaConstraint(u"PK"_s, u"PK_TRANSF_ESTOQUE_ITENS"_s, chaveItens,
                             u"TRANSF_ESTOQUE_ITENS"_s);
            PAtivaTriggers(u"TRANSF_ESTOQUE_ITENS"_s, true);
        }
        campos(*this, {{u"PEDIDOI", u"CANCELADO", u"VARCHAR1", u"N"},
                       {u"PARACAD", u"COR_PEDIDOFATURADO", u"VARCHAR15"},
                       {u"PARACAD", u"COR_PEDIDONAOFATURADO", u"VARCHAR15"},
                       {u"PARANFE", u"BUSCARDAVWS", u"VARCHAR160"},
                       {u"PARANFE", u"EXPORTARCUPOMFISCALWS", u"VARCHAR160"},
                       {u"PARANFSE", u"PREFEITURA", u"INTEIRO", u"0"},
                       {u"PEDIDOC", u"OBSERVACAO", u"BLOB50"},
                       {u"PARAMECF", u"IMPORTAOSPORTOSEGURO", u"VARCHAR1"},
                       {u"PARAMECF", u"USUARIOPROXYWS", u"VARCHAR50"},
                       {u"PARAMECF", u"SENHAPROXYWS", u"VARCHAR50"},
                       {u"COMPLCLIE", u"IMPORTADOPORTOSEGURO", u"VARCHAR1"},
                       {u"PRODUTODETALHE", u"IMPORTADOPORTOSEGURO", u"VARCHAR1"}});
        PAlteraWebServicesNFe200();
        // Widened to ten characters further on; one already there is not narrowed.
        if (!VerificaExistencia(u"CODSIAFI"_s, u"CIDADES"_s, 2))
            campos(*this, {{u"CIDADES", u"CODSIAFI", u"VARCHAR5"}});
        campos(*this, {{u"FORNECE", u"COMPLEMENTO", u"VARCHAR60"},
                       {u"FORNECE", u"NUMERO", u"VARCHAR10"},
                       {u"PARANFE", u"NRODIASALERTACERT", u"INTEIRO"},
                       {u"PARANFE", u"DATALERTACERT", u"DATA"},
                       {u"VERSAOEXEKOV", u"VERSAOEXENFE", u"VARCHAR15"},
                       {u"VERSAOEXEKOV", u"VERSAOEXENFSE", u"VARCHAR15"}});
        versaoExeKov(u"2.9.5.3"_s, u"2.8.1.1"_s, QString());
        campos(*this, {{u"PARANFE", u"LOG", u"VARCHAR1"},
                       {u"PARAFAT", u"CONTROLEACOUGUE", u"VARCHAR1", u"N"},
                       {u"CADSUBDIVPROD", u"CODPRODPRINCIPAL", u"VARCHAR6", u"", true},
                       {u"CADSUBDIVPROD", u"CODPRODSUBDIV", u"VARCHAR6", u"", true},
                       {u"CADSUBDIVPROD", u"PERCENTUAL", u"NUMERICO"}});
        PGaranteChavePrimaria(u"CADSUBDIVPROD"_s, u"PK_PRODSUBDIV"_s, u"CODPRODPRINCIPAL,CODPRODSUBDIV"_s);
        campos(*this, {{u"SUBDIV_C", u"CODSUBDIV", u"INTEIRO", u"", true},
                       {u"SUBDIV_C", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"SUBDIV_C", u"NUMERONF", u"VARCHAR7", u"", true},
                       {u"SUBDIV_C", u"CODFORNEC", u"VARCHAR6"},
                       {u"SUBDIV_C", u"USUARIO", u"VARCHAR40"},
                       {u"SUBDIV_C", u"DATA", u"DATA"}});
        PGaranteChavePrimaria(u"SUBDIV_C"_s, u"PK_SUBDIV"_s, u"CODSUBDIV,NUMERONF,CODEMPRESA"_s);
        campos(*this, {{u"SUBDIV_I", u"CODSUBDIV", u"INTEIRO", u"", true},
                       {u"SUBDIV_I", u"CODPRODPRINCIPAL", u"VARCHAR6", u"", true},
                       {u"SUBDIV_I", u"CODPRODSUBDIV", u"VARCHAR6", u"", true},
                       {u"SUBDIV_I", u"PERCENTUAL", u"NUMERICO"},
                       {u"SUBDIV_I", u"QTDE_PRODPRINCIPAL", u"NUMERICO"},
                       {u"SUBDIV_I", u"QTDE_PRODSUBDIV", u"NUMERICO"}});
        PGaranteChavePrimaria(u"SUBDIV_I"_s, u"PK_SUBDIV_I"_s, u"CODSUBDIV,CODPRODPRINCIPAL,CODPRODSUBDIV"_s);
        campos(*this, {{u"PRODGRADE", u"ATIVA", u"VARCHAR1", u"S"}});
        PAtualizaTABETQ();
        campos(*this, {{u"PEDIDOC", u"USUARIOLIBERACAO", u"VARCHAR10"},
                       {u"PEDIDOC", u"QUEMCOMPROU", u"VARCHAR50"},
                       {u"PARAPDV", u"IMPORCMOTIVONAOVENDA", u"VARCHAR1", u"S"}});
        AtualizaVarCoRel(u"PEDIDOC"_s, u"CODCLIENTE"_s, u"FRLVDCLIE"_s, u"Código(Cliente)"_s, 10,
                         {}, false, {}, false);
        AtualizaVarCoRel(u"PEDIDOC"_s, u"QUEMCOMPROU"_s, u"FRLVDCLIE"_s, u"Comprador"_s, 40, {},
                         false, {}, false);
        campos(*this, {{u"DOCUPAG", u"HISTORICO", u"VARCHAR250"},
                       {u"PARAREC", u"SOLICITACTACXALIQUIDA", u"VARCHAR1", u"N"},
                       {u"PARATLM", u"ALTERA_ICMS_CONHEC", u"VARCHAR1", u"N"},
                       {u"PARACXA", u"CTACXACHVISTA", u"VARCHAR7"},
                       {u"PARACXA", u"CTACXACHPRAZO", u"VARCHAR7"},
                       {u"PARANFSE", u"DESCONSIDERARITEMSERVICONF", u"VARCHAR1"},
                       {u"PARAPAG", u"ENT_DOC_VARIAS_FILIAIS", u"VARCHAR1", u"N"},
                       {u"PARAREC", u"ENT_DOC_VARIAS_FILIAIS", u"VARCHAR1", u"N"},
                       {u"PARANFSE", u"DIRETORIOTEMP", u"VARCHAR100"},
                       {u"PARANFSE", u"ARQUIVOCERTIFICACAO", u"VARCHAR100"},
                       {u"PARANFSE", u"CERTIFICADOA3", u"CHAR1", u"N"},
                       {u"CIDADES", u"CODSIAFI", u"VARCHAR10"},
                       {u"PARAPDV", u"RESERVAESTOQUE", u"VARCHAR1", u"N"},
                       {u"PARAPDV", u"VALIDARESERVA", u"VARCHAR1", u"S"}});
        pExcluiUDFRound();
        campos(*this, {{u"NFENTRI", u"CODANTECICMSST", u"VARCHAR1"},
                       {u"NFENTRIICMSST", u"CODANTECICMSSTFORANF", u"VARCHAR1"}});
        camposSeExistir(*this, {{u"PARALIV", u"FRETECIFNOSINTEGRA", u"VARCHAR1", u"N"}});
        campos(*this, {{u"PARANFE", u"USARREFFABRICANTE", u"VARCHAR1", u"N"},
                       {u"PARACXA", u"TIPOFECHAMENTO", u"VARCHAR1", u"0"}});
        camposSeExistir(*this, {{u"DADOSARQELEANEXOX", u"REGISTRO", u"VARCHAR100"}});
        campos(*this, {{u"PARAMREM", u"NUMDIASBAIXADEV", u"VARCHAR3", u"000"}});
        ExcluiCampo(u"PARAMREM"_s, u"CODBAIXADEV"_s);
    });
}
