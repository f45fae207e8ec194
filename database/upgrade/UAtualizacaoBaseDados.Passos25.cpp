// Labelled steps of the newer upgrader from the stock-validation parameter to the digital
// payments: columns filled from existing data, report columns, the lot triggers, IPM codes,
// NFS-e addresses, digital wallets and the SPED layout versions. Every change tests the database
// first or is an upsert, so a step that failed halfway runs again whole without harm.
#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"

#include <QDate>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
/// The lot-consumption triggers of LOTEMOVBAIXA. The first form binds a movement to its lot
/// whenever the branch works with sales documents; the current one only for their sales (type
/// "55"), keeps the inventory exception to bound movements and moves reserved quantities too.
/// A lot's NULL consumed quantity counts as 0, so that such a lot is consumed like any other.
struct TGatilhosLote
{
    explicit TGatilhosLote(bool pAtual)
        : atual(pAtual)
    {}

    QString vinculado(const QString &pLinha) const
    {
        return u"  SELECT COALESCE(MAX(CAMPOINTEGER), 0) FROM PARADIVEMP WHERE ID_CODEMPRESA = "
               u"%1.CODEMPRESA AND ID_DESCRICAO = 'UTILIZADAV' INTO :VDAV;\r"
               u"  VPORID = IIF((VDAV > 0%2) OR COALESCE(%1.ID_LOTE, 0) > 0, 1, 0);\r"_s.arg(
                   pLinha, atual ? u" AND %1.TIPOMOV = '55'"_s.arg(pLinha) : QString());
    }

    static QString variaveis()
    {
        return u"DECLARE VARIABLE VDAV DOUBLE PRECISION;\r"
               u"DECLARE VARIABLE VPORID SMALLINT;\r"
               u"DECLARE VARIABLE VRESTANTE DOUBLE PRECISION;\r"
               u"DECLARE VARIABLE VLIVRE DOUBLE PRECISION;\r"
               u"DECLARE VARIABLE VPARTE DOUBLE PRECISION;\r"
               u"DECLARE VARIABLE VID INTEGER;\r"
               u"DECLARE VARIABLE VTIPOMOV TYPE OF COLUMN LOTES.TIPOMOV;\r"
               u"DECLARE VARIABLE VCODFORNEC TYPE OF COLUMN LOTES.CODFORNEC;\r"
               u"DECLARE VARIABLE VDOCUMENTO TYPE OF COLUMN LOTES.DOCUMENTO;\r"_s;
    }

    /// The lot row the loop stands on.
    static QString loteAtual(const QString &pLinha)
    {
        return u" WHERE CODEMPRESA = %1.CODEMPRESA AND TIPOMOV = :VTIPOMOV AND CODFORNEC = "
               u":VCODFORNEC AND DOCUMENTO = :VDOCUMENTO AND CODPROD = %1.CODPROD AND CODLOTE = "
               u"%1.CODLOTE AND (:VPORID = 0 OR ID = :VID);\r"_s.arg(pLinha);
    }

    static QString lotes(const QString &pLinha, const QString &pColuna, const QString &pOrdem)
    {
        return u"  FOR SELECT ID, TIPOMOV, CODFORNEC, DOCUMENTO, %2 FROM LOTES WHERE CODEMPRESA = "
               u"%1.CODEMPRESA AND CODPROD = %1.CODPROD AND CODLOTE = %1.CODLOTE AND (:VPORID = 0 "
               u"OR ID = %1.ID_LOTE) ORDER BY %3 INTO :VID, :VTIPOMOV, :VCODFORNEC, :VDOCUMENTO, "
               u":VLIVRE DO\r"_s.arg(pLinha, pColuna, pOrdem);
    }

    QString insercao() const
    {
        // Inventory adjustments take a lot's whole free quantity even with nothing left.
        const QString inventario = u"NEW.TIPOMOV IN ('02', '52')"_s;
        return variaveis() + u"BEGIN\r"_s + vinculado(u"NEW"_s)
               + u"  VRESTANTE = COALESCE(NEW.QUANTIDADE, 0);\r"_s
               + lotes(u"NEW"_s, u"COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0)"_s,
                       u"DT_ENTRADA"_s)
               + u"  BEGIN\r    IF (VLIVRE > 0 AND (VRESTANTE > 0 OR ("_s
               + (atual ? u"VPORID = 1 AND "_s : QString()) + inventario
               + u"))) THEN\r    BEGIN\r"
                 u"      VPARTE = IIF(VRESTANTE = 0 OR VLIVRE < VRESTANTE, VLIVRE, VRESTANTE);\r"
                 u"      UPDATE LOTES SET QTDEBAIXADA = COALESCE(QTDEBAIXADA, 0) + :VPARTE"_s
               + loteAtual(u"NEW"_s)
               + u"      VRESTANTE = VRESTANTE - VPARTE;\r    END\r  END\rEND"_s;
    }

    QString exclusao() const
    {
        const QString devolve =
            u"  BEGIN\r    IF (VRESTANTE > 0) THEN\r    BEGIN\r"
            u"      VPARTE = IIF(VLIVRE < VRESTANTE, VLIVRE, VRESTANTE);\r"
            u"      UPDATE LOTES SET QTDEBAIXADA = COALESCE(QTDEBAIXADA, 0) - :VPARTE"_s
            + loteAtual(u"OLD"_s) + u"      VRESTANTE = VRESTANTE - VPARTE;\r    END\r  END\r"_s;
        // A bound movement gives back to its lot; the others to the newest lots first.
        return variaveis() + u"BEGIN\r"_s + vinculado(u"OLD"_s)
               + u"  VRESTANTE = COALESCE(OLD.QUANTIDADE, 0);\r  IF (VPORID = 1) THEN\r"_s
               + lotes(u"OLD"_s, u"COALESCE(QTDEBAIXADA, 0)"_s,
                       u"CODEMPRESA DESC, TIPOMOV DESC, CODFORNEC DESC, DOCUMENTO DESC, CODPROD "
                       u"DESC, CODLOTE DESC, QUANTIDADE DESC, QTDEBAIXADA DESC"_s)
               + devolve + u"  ELSE\r"_s
               + lotes(u"OLD"_s, u"COALESCE(QTDEBAIXADA, 0)"_s, u"DT_ENTRADA DESC"_s) + devolve
               + u"END"_s;
    }

    QString alteracao() const
    {
        const QString reservada =
            atual ? u", QTDERESERVADA = IIF(NEW.TIPOMOV > '50', COALESCE(QTDERESERVADA, 0) - "
                    u"COALESCE(OLD.QUANTRESERVADA, 0) + COALESCE(NEW.QUANTRESERVADA, 0), "
                    u"QTDERESERVADA)"_s
                  : QString();
        // A rewrite of the written-off quantities switches the trigger off for its own
        // transaction (or connection) only.
        return u"DECLARE VARIABLE VDAV DOUBLE PRECISION;\rDECLARE VARIABLE VPORID SMALLINT;\r"
               u"BEGIN\r"
               u"  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'LOTEMOVBAIXA_AU0_INATIVA') = 'S' OR "
               u"RDB$GET_CONTEXT('USER_SESSION', 'LOTEMOVBAIXA_AU0_INATIVA') = 'S') THEN\r"
               u"    EXIT;\r"_s
               + vinculado(u"NEW"_s)
               + u"  IF (VPORID = 1) THEN\r"
                 u"    UPDATE LOTES SET QTDEBAIXADA = COALESCE(QTDEBAIXADA, 0) + IIF(NEW.TIPOMOV > "
                 u"'50', NEW.QUANTIDADE - OLD.QUANTIDADE, OLD.QUANTIDADE - NEW.QUANTIDADE)"_s
               + reservada
               + u" WHERE CODEMPRESA = NEW.CODEMPRESA AND CODPROD = NEW.CODPROD AND CODLOTE = "
                 u"NEW.CODLOTE AND ID = NEW.ID_LOTE;\rEND"_s;
    }

    bool atual;
};

struct TCarteiraPassos25
{
    int id;
    const char16_t *descricao;
    std::optional<int> web;
    std::optional<int> desktop;
    const char16_t *identificador; ///< nullptr: left as it is
};

const TCarteiraPassos25 g_carteirasPassos25[] = {
    {1, u"PagSeguro", 1, 0, u"00650013"},    {2, u"PayPal", 1, {}, nullptr},
    {3, u"VC +", {}, 1, u"00150001"},        {4, u"NuCash", {}, 1, u"00190002"},
    {5, u"Veloe", {}, 1, u"00200003"},       {6, u"IzPay", {}, 1, u"00210004"},
    {7, u"Vee", {}, 1, u"00260005"},         {8, u"Mercado Pago", {}, 1, u"00290006"},
    {9, u"MoneyPag", {}, 1, u"00300007"},    {10, u"Troco Simples", {}, 1, u"00340008"},
    {11, u"Iti (Itaú)", {}, 1, u"00380009"}, {12, u"BrinksPay", {}, 1, u"00580011"},
    {13, u"PicPay", {}, 1, u"00600012"},     {14, u"AME Digital", {}, 1, u"00760023"},
    {15, u"Pix", {}, 1, u"60110024"},        {16, u"Cielo Pay", {}, 1, u"80001000"},
    {17, u"Tá Pago", {}, 1, u"80021002"},    {18, u"4All", {}, 1, u"80031003"},
};

// TIPO_ARQUIVO, start and end of validity, layout version.
struct TLeiauteSped
{
    int tipo;
    int anoInicio, mesInicio;
    int anoFim, mesFim;
    int leiaute;
};

const TLeiauteSped g_leiautesSped[] = {
    {0, 1900, 1, 2011, 1, 3},  {0, 2011, 1, 2012, 1, 4},  {0, 2012, 1, 2012, 7, 5},
    {0, 2012, 7, 2013, 1, 6},  {0, 2013, 1, 2014, 1, 7},  {0, 2014, 1, 2015, 1, 8},
    {0, 2015, 1, 2016, 1, 9},  {0, 2016, 1, 2017, 1, 10}, {0, 2017, 1, 2018, 1, 11},
    {0, 2018, 1, 2019, 1, 12}, {0, 2019, 1, 2020, 1, 13}, {0, 2020, 1, 2021, 1, 14},
    {0, 2021, 1, 2022, 1, 15}, {0, 2022, 1, 2023, 1, 16}, {1, 1900, 1, 2012, 7, 2},
    {1, 2012, 7, 2018, 6, 3},  {1, 2018, 6, 2019, 1, 4},  {1, 2019, 1, 2020, 1, 5},
    {1, 2020, 1, 2999, 1, 6},
};

// The bureau products after the first one (IDPRODUTO, bureau, name).
const std::tuple<int, int, const char16_t *> g_produtosNegativacao[] = {
    {2, 1, u"Plus"},
    {3, 2, u"InfoBusca"},
    {4, 2, u"Concentre"},
    {5, 2, u"Achei Recheque"},
    {6, 2, u"Crednet Light"},
    {7, 2, u"Relato (Serasa Empresas)"},
    {8, 2, u"Relato Mais"},
    {9, 2, u"Credit Bureau"},
    {10, 2, u"Inclusão Devedores"},
    {11, 2, u"Exclusão Devedores"},
    {12, 2, u"Carta de Cobrança"},
};

const char16_t *const g_operacoesNfsePrefeitura5[] = {
    u"aa24_gerarnfse",
    u"aa24_recepcionarloterps",
    u"aa24_recepcionarloterpssincrono",
    u"aa24_substituirnfse",
    u"aa24_cancelarnfse",
    u"aa24_consultarloterps",
    u"aa24_consultarnfseporrps",
    u"aa24_consultarnfseservicoprestado",
    u"aa24_consultarnfsefaixa",
};
} // namespace

void TAtualizacaoBaseDados::preencheColuna(const QString &pScript, bool pGravar,
                                           const QString &pContexto, const QString &pTabela,
                                           const QString &pColuna, const QString &pSql,
                                           const QString &pContextoSql, bool pSemTriggers)
{
    ExecutaPasso(pScript, pGravar, pContexto, [&] {
        if (!VerificaExistencia(pColuna, pTabela, 2))
            return;
        if (pSemTriggers)
            PAtivaTriggers(pTabela, false);
        try {
            ExecutaSQL(pSql, pContextoSql, true);
        } catch (...) {
            if (pSemTriggers)
                PAtivaTriggers(pTabela, true);
            throw;
        }
        if (pSemTriggers)
            PAtivaTriggers(pTabela, true);
    });
}

// --- steps of parameters, reports, lot triggers, IPM codes and NFS-e addresses ---

void TAtualizacaoBaseDados::PAtualizaValidaEstoque(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, pScript, [&] {
        // Only on a database that had the earlier parameter step: a newer one holds the new
        // coding already.
        if (FScriptPendente(u"ATUALIZANDO VALOR DO DESCONTO DE MANGA"_s)
            || !VerificaExistencia(u"ACAOAOVALIDARESTOQUE"_s, u"PARAMDAV"_s, 2))
            return;
        ExecutaSQL(u"UPDATE PARAMDAV SET ACAOAOVALIDARESTOQUE = CASE VALIDARESTOQUE WHEN 0 THEN 1 "
                   u"WHEN 1 THEN -1 WHEN 2 THEN 0 WHEN 3 THEN 1 ELSE VALIDARESTOQUE END"_s,
                   u"Não foi possível atualizar as validações de estoque da Pré-venda."_s, true);
        ExecutaSQL(u"UPDATE PARAMDAV SET VALIDARESTOQUE = 0 WHERE VALIDARESTOQUE = 2"_s,
                   u"Não foi possível atualizar as validações de estoque da Pré-venda.   "_s, true);
    });
}

void TAtualizacaoBaseDados::PAtualizaDescontoManga(const QString &pScript, bool pGravar)
{
    preencheColuna(pScript, pGravar, pScript, u"PRODUTO"_s, u"GERADESCONTOMANGA"_s,
                   u"UPDATE PRODUTO SET GERADESCONTOMANGA = 1"_s,
                   u"Não foi possível atualizar o valor padrão no campo GeraDescontoManga da "
                   u"tabela produto."_s,
                   true);
}

void TAtualizacaoBaseDados::PAtualizaProdutoNegativacao(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Erro ao executar script de Produto Negativacao "_s, [&] {
        ExecutaSQL(u"UPDATE PRODUTONEGATIVACAO SET NOMEPRODUTO = 'Mix' WHERE IDPRODUTO = 1"_s,
                   u"Não foi possível atualizar o valor padrão no campo NomeProduto da tabela "
                   u"ProdutoNegativacao."_s,
                   true);
        for (const auto &[id, orgao, nome] : g_produtosNegativacao)
            ExecutaSQL(u"UPDATE OR INSERT INTO PRODUTONEGATIVACAO (IDPRODUTO, IDORGAONEGATIVACAO, "
                       u"NOMEPRODUTO) VALUES (:ID, :ORGAO, :NOME)"_s,
                       u"Erro ao inserir/atualizar produto de negativação %1."_s.arg(id), true,
                       TCondicao()
                           .Valor(u"ID"_s, id)
                           .Valor(u"ORGAO"_s, orgao)
                           .Valor(u"NOME"_s, QString::fromUtf16(nome)));
    });
}

void TAtualizacaoBaseDados::PAtualizaTotalImposto(const QString &pScript, bool pGravar)
{
    preencheColuna(pScript, pGravar, pScript, u"PEDIDOC"_s, u"TOTALIMPOSTOSPREVENDA"_s,
                   u"UPDATE PEDIDOC SET TOTALIMPOSTOSPREVENDA = 0 WHERE TOTALIMPOSTOSPREVENDA IS "
                   u"NULL"_s,
                   u" Não foi possível atualizar o total de imposto da Pré-venda"_s, true);
}

void TAtualizacaoBaseDados::PAtualizaQtdViasNFLote(const QString &pScript, bool pGravar)
{
    preencheColuna(pScript, pGravar, u"Atualiza quantidade de vias da NF em Lote"_s,
                   u"CONFEMISSAONFELOTE"_s, u"QTDVIASNFLOTE"_s,
                   u"UPDATE CONFEMISSAONFELOTE SET QTDVIASNFLOTE = 1 WHERE QTDVIASNFLOTE IS NULL"_s,
                   u"Não foi possível atualizar quantidade de vias da NF em Lote"_s, false);
}

void TAtualizacaoBaseDados::PAtualizaEstadoContador(const QString &pScript, bool pGravar)
{
    preencheColuna(pScript, pGravar, u"Atualiza estado do contador no cadastro de filiais"_s,
                   u"FILIAIS"_s, u"ESTADOCONTADOR"_s,
                   u"UPDATE FILIAIS SET ESTADOCONTADOR = ESTADO WHERE COALESCE(CODCIDADECONTADOR, "
                   u"'') <> ''"_s,
                   u"Não foi possível atualizar o estado do contador"_s, false);
}

void TAtualizacaoBaseDados::PAtualizaPesquisaItensBaixar(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Colunas pardão para pesquisa de itens a baixar."_s, [&] {
        // A user who has the search already keeps his own columns.
        ExecutaSQL(u"INSERT INTO CONFIGURACAOPESQUISA (USUARIO, TABELA, CAMPOS, DECIMAIS, "
                   u"SOMENTEFILIALATIVA) SELECT U.USUARIO, 'ITEMBAIXAR', "
                   u"'BASE.CODPROD#BASE.DESCRICAO#', 2, 0 FROM CADUSUA U WHERE NOT EXISTS "
                   u"(SELECT 1 FROM CONFIGURACAOPESQUISA C WHERE C.USUARIO = U.USUARIO AND "
                   u"C.TABELA = 'ITEMBAIXAR')"_s,
                   u"Erro ao inserir pesquisa padrão para a tabela ITEMBAIXAR."_s, false);
    });
}

void TAtualizacaoBaseDados::PAtualizaTempoSincPedidosPDA(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Atualiza tempo de sincronização de pedidos PDA"_s, [&] {
        if (!VerificaExistencia(u"SINCAUTOPEDIDOS"_s, u"PARASINCAFVFLEX"_s, 2)
            || !VerificaExistencia(u"SINC_AUTO"_s, u"PARASINCAFVFLEX"_s, 2))
            return;
        ExecutaSQL(u"UPDATE PARASINCAFVFLEX SET SINCAUTOPEDIDOS = SINC_AUTO WHERE SINCAUTOPEDIDOS "
                   u"IS NULL"_s,
                   u"Não foi possível atualizar o tempo de sincronização de pedidos PDA"_s, true);
    });
}

void TAtualizacaoBaseDados::executaPassoSeConcluido(const QString &pScript, bool pGravar,
                                                    const QString &pContexto,
                                                    const std::function<bool()> &pAlteracoes)
{
    bool concluido = false;
    ExecutaPasso(pScript, false, pContexto, [&] { concluido = pAlteracoes(); });
    if (concluido)
        PGravaScript(pScript, pGravar);
}

void TAtualizacaoBaseDados::PAtualizaFatorCustoAcougue(const QString &pScript, bool pGravar)
{
    // Both tables in one transaction, so that a failure leaves neither multiplied and a later
    // run never multiplies one twice.
    executaPassoSeConcluido(
        pScript, pGravar, u"Erro ao atualizar o fator de custo das subdivisões de produtos."_s,
        [&] {
            if (!VerificaExistencia({}, u"SUBDIV_I"_s, 1))
                return false;
            IniciaTransacao(1);
            TQueryBdeDbExpress qry(vConexao);
            // A table without the factor holds nothing in the old coding.
            for (const QString &tabela : {u"SUBDIV_I"_s, u"CADSUBDIVPROD"_s}) {
                if (!VerificaExistencia(u"FATORCONVERSAO"_s, tabela, 2))
                    continue;
                qry.SQL(u"UPDATE "_s + tabela + u" SET FATORCONVERSAO = FATORCONVERSAO * 100"_s);
                qry.ExecSql();
            }
            ConfirmaTransacao(1);
            return true;
        });
}

void TAtualizacaoBaseDados::PAtualizaCamposVarCoRel(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Atualiza campos da varcorel"_s, [&] {
        AtualizaVarCoRel(u"PedidoC"_s, u"IdTroca"_s, u"FRLCOMIS"_s, u"Cód. Troca"_s, 10, QString(),
                         false, QString(), false);
    });
}

void TAtualizacaoBaseDados::PAtualizaMenuGrupoProduto(const QString &pScript, bool pGravar)
{
    preencheColuna(pScript, pGravar, u"Erro ao atualizar menu do grupo de produtos;"_s,
                   u"ACESSOS"_s, u"OPCAOMENU"_s,
                   u"UPDATE ACESSOS SET OPCAOMENU = 'GRUPROD' WHERE OPCAOMENU IN ('CDGRUPO', "
                   u"'CDGRUPOS')"_s,
                   u"Não foi possível atualizar o menu do grupo de produtos."_s, false);
}

void TAtualizacaoBaseDados::PAtualizaProcDescricaoGrade(const QString &pScript, bool pGravar)
{
    ExecutaPasso(
        pScript, pGravar, u"Script criando ou atualizando a procedure PDESCRICAOGRADE"_s, [&] {
            InstalaObjeto(u"PDESCRICAOGRADE"_s, u"ERRO AO CRIAR A PROCEDURE PDESCRICAOGRADE"_s);
        });
}

void TAtualizacaoBaseDados::atualizaGatilhosLote(bool pAtual)
{
    const TGatilhosLote gatilhos(pAtual);
    fbAtualizaTrigger(u"LOTEMOVBAIXA"_s, u"LOTEMOVBAIXA_AI0"_s, 1, gatilhos.insercao());
    fbAtualizaTrigger(u"LOTEMOVBAIXA"_s, u"LOTEMOVBAIXA_AD0"_s, 5, gatilhos.exclusao());
    fbAtualizaTrigger(u"LOTEMOVBAIXA"_s, u"LOTEMOVBAIXA_AU0"_s, 3, gatilhos.alteracao());
}

void TAtualizacaoBaseDados::PAtualizaTriggerLoteMovBaixa(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script atualizando trigger LOTEMOVBAIXA"_s,
                 [&] { atualizaGatilhosLote(false); });
}

void TAtualizacaoBaseDados::PAtualizaTriggersLotes(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script atualizando triggers LOTEMOVBAIXA"_s,
                 [&] { atualizaGatilhosLote(true); });
}

void TAtualizacaoBaseDados::PAtualizaQuantidadeProduzida(const QString &pScript, bool pGravar)
{
    preencheColuna(pScript, pGravar, u"Atualiza quantidade produzida dos materiais"_s,
                   u"FICHATECNICAC"_s, u"QUANTPRODUZIDA"_s,
                   u"UPDATE FICHATECNICAC SET QUANTPRODUZIDA = 1 WHERE QUANTPRODUZIDA IS NULL"_s,
                   u"Não foi possível atualizar quantidade produzida dos materiais"_s, false);
}

void TAtualizacaoBaseDados::PAtualizaFreteDescAcresDav(const QString &pScript, bool pGravar)
{
    preencheColuna(pScript, pGravar, pScript, u"PEDIDOC"_s, u"FRETEINCIDEDESCACRESDAV"_s,
                   u"UPDATE PEDIDOC SET FRETEINCIDEDESCACRESDAV = 1 WHERE FRETEINCIDEDESCACRESDAV "
                   u"IS NULL"_s,
                   u" Não foi possível atualizar a incidência do frete na pré-venda"_s, true);
}

void TAtualizacaoBaseDados::PAtualizaCodigosIPM(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script Códigos IPM"_s, [&] {
        AtualizaGeradorIdentidade(u"CODIGOS_IPM"_s, u"G_CODIGOS_IPM_ID"_s, u"CODIGOS_IPM_BI0"_s);
        ExecutaSQL(u"EXECUTE BLOCK AS\rDECLARE VARIABLE VALOR INTEGER;\rBEGIN\r"
                   u"  SELECT COALESCE(MAX(ID), 0) FROM CODIGOS_IPM INTO :VALOR;\r"
                   u"  EXECUTE STATEMENT 'SET GENERATOR G_CODIGOS_IPM_ID TO ' || VALOR;\rEND"_s,
                   u"Erro ao atualizar o generator G_CODIGOS_IPM_ID"_s, false);
    });
}

void TAtualizacaoBaseDados::PAtualizaTabelaParaNFSeWS(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Erro ao atualizar tabela PARANFSEWS"_s, [&] {
        if (VerificaExistencia(u"UNQ_PARANFSEWS"_s, u"PARANFSEWS"_s, 4))
            PExcluiConstraint(u"PARANFSEWS"_s, u"UNQ_PARANFSEWS"_s);
        // The city hall's portal and service host are settings of the installation.
        const QString portal = Configuracao("TARNOVELISK_PORTAL_NFSE_PREFEITURA5");
        const QString producao = Configuracao("TARNOVELISK_URL_NFSE_PREFEITURA5");
        const QString homologacao = Configuracao("TARNOVELISK_URL_NFSE_PREFEITURA5_HOMOLOGACAO");
        int tipo = 0;
        for (const char16_t *operacao : g_operacoesNfsePrefeitura5) {
            const QString caminho = u"/"_s + QString::fromUtf16(operacao);
            PAlterarWebServicePARANFSEWS(5, ++tipo, portal, portal, producao + caminho,
                                         homologacao + caminho);
        }
    });
}

// --- steps 25.05 to 26.01 and the digital payments ---

void TAtualizacaoBaseDados::PAtualizaScript2505(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script 25.05"_s, [&] {
        CriaTriggersIntegracao(u"CREDITOS"_s, u"CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                              u"TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, "
                                              u"CODEMPRESAORIGEM"_s);
        AtualizaGeradorIdentidade(u"VALEPEDAGIOMDFE"_s, u"GEN_VALEPEDAGIOMDFE_ID"_s,
                                  u"VALEPEDAGIOMDFE_BI0"_s);
        AtualizaGeradorIdentidade(u"PRODUTOPREDOMINANTEMDFE"_s, u"GEN_PRODUTOPREDOMINANTEMDFE_ID"_s,
                                  u"PRODUTOPREDOMINANTEMDFE_BI0"_s);
        // The type letter says integer while the value column is the date one.
        AtualizaParaDivColuna(u"DATAVERSAOCTEEXE"_s, u"I"_s, u"CAMPODATE"_s, QString());
        AtualizaParaDivColuna(u"DATAVERSAOMDFEEXE"_s, u"I"_s, u"CAMPODATE"_s, QString());
        AtualizaVarCoRel(u"PedidoC"_s, u"CodCliente"_s, u"FRLCOMIS"_s, u"Cod. Cliente"_s, 10,
                         QString(), false, QString(), false);
        AtualizaVarCoRel(u"PedidoC"_s, u"NomeCliente"_s, u"FRLCOMIS"_s, u"Nome Cliente"_s, 60,
                         QString(), false, QString(), false);
        AtualizaVarCoRel(u"MoviRec"_s, u"NomeCliente"_s, u"FRLCOMIS"_s, u"Nome Cliente"_s, 60,
                         QString(), false, QString(), false);
        AtualizaVarCoRel(u"NFSaidC"_s, u"NomeCliente"_s, u"FRLCOMIS"_s, u"Nome Cliente"_s, 60,
                         QString(), false, QString(), false);
        fbAtualizaException(u"ENAO_EXCLUI_PARATLM"_s,
                            u"AÇÃO BLOQUEADA: Não é permitida a exclusão do registro de "
                            u"parâmetros. Por favor, entre em contato com o suporte imediatamente "
                            u"e informe esta mensagem de erro!"_s);
        // The company's parameter row is never deleted: the data access updates it in place.
        ExecutaSQL(u"CREATE OR ALTER TRIGGER PARATLM_BD0 FOR PARATLM ACTIVE BEFORE DELETE "
                   u"POSITION 0 AS BEGIN EXCEPTION ENAO_EXCLUI_PARATLM; END"_s,
                   u"Falha ao criar trigger-exception na paratlm - Offline."_s, false);
        AtualizaGeradorIdentidade(u"CONFIGCARTEIRADIGITAL"_s, u"GEN_CONFIGCARTDIGITAL_ID"_s,
                                  u"CONFIGCARTEIRADIGITAL_BI0"_s);
        AtualizaGeradorIdentidade(u"PAGAMENTODIGITAL"_s, u"GEN_PAGAMENTODIGITAL_ID"_s,
                                  u"PAGAMENTODIGITAL_BI0"_s);
        AtualizaParaDiv(u"VRD_URL"_s, u"S"_s, Configuracao("TARNOVELISK_URL_VRD"), true);
        AtualizaGeradorIdentidade(u"TERMINAISVRD"_s, u"GEN_TERMINAISVRD_ID"_s,
                                  u"TERMINAISVRD_BI0"_s);
        AtualizaParaDiv(u"USA_PGRAVAMVGERAL_NA_NFCE"_s, u"I"_s, u"0"_s, false);
        AtualizaParaDiv(u"PERMITEALTERARITEMABAIXAR"_s, u"I"_s, u"0"_s, false);
    });
}

void TAtualizacaoBaseDados::PAtualizaCarteiraDigital(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script Carteira Digital"_s, [&] {
        for (const TCarteiraPassos25 &carteira : g_carteirasPassos25) {
            // A column a row leaves out keeps an existing wallet's value.
            QStringList colunas{u"ID"_s, u"DESCRICAO"_s, u"VRD"_s};
            TCondicao valores;
            valores.Valor(u"ID"_s, carteira.id)
                .Valor(u"DESCRICAO"_s, QString::fromUtf16(carteira.descricao))
                .Valor(u"VRD"_s, carteira.id == 8 ? 1 : 0);
            if (carteira.web) {
                colunas << u"WEB"_s;
                valores.Valor(u"WEB"_s, *carteira.web);
            }
            if (carteira.desktop) {
                colunas << u"DESKTOP"_s;
                valores.Valor(u"DESKTOP"_s, *carteira.desktop);
            }
            if (carteira.identificador) {
                colunas << u"IDCARTEIRADIGITAL"_s;
                valores.Valor(u"IDCARTEIRADIGITAL"_s, QString::fromUtf16(carteira.identificador));
            }
            ExecutaSQL(u"UPDATE OR INSERT INTO CARTEIRADIGITAL ("_s + colunas.join(u", "_s)
                           + u") VALUES (:"_s + colunas.join(u", :"_s) + u") MATCHING (ID)"_s,
                       u"Erro ao atualizar a tabela CARTEIRADIGITAL"_s, true, valores);
        }
    });
}

void TAtualizacaoBaseDados::PAtualizaConsideraQtdReservadaInv(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, pScript, [&] {
        if (!VerificaExistencia(u"CONSIDERAQTDRESERVADAINV"_s, u"PARAFAT"_s, 2))
            return;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT COALESCE(SUM(CAMPOINTEGER), 0) FROM PARADIVEMP WHERE ID_DESCRICAO = "
                u"'UTILIZADAV'"_s);
        qry.Open();
        const bool usaDav = qry.Fields(0).AsInteger() > 0;
        qry.Close();
        if (usaDav)
            ExecutaSQL(u"UPDATE PARAFAT SET CONSIDERAQTDRESERVADAINV = 1"_s,
                       u"Erro ao atualizar o parâmetro \"CONSIDERAQTDRESERVADAINV\""_s, true);
    });
}

void TAtualizacaoBaseDados::PAtualizaRegC111Filiais(const QString &pScript, bool pGravar)
{
    // Recorded only when the operation types agree on one process: until then every upgrade
    // looks again.
    executaPassoSeConcluido(
        pScript, pGravar, u"Houve um erro ao verificar os processos cadastrados."_s, [&] {
            for (const QString &coluna :
                 {u"TRANSITOJULGADO"_s, u"ORIGEMPROCESSOC111"_s, u"IDENTIFICACAOPROCESSOC111"_s}) {
                if (!VerificaExistencia(coluna, u"FILIAIS"_s, 2))
                    return false;
            }
            std::vector<std::tuple<QVariant, QVariant, QVariant>> combinacoes;
            {
                TQueryBdeDbExpress qry(vConexao);
                qry.SQL(u"SELECT DISTINCT C.TRANSITOJULGADO, C.ORIGEMPROCESSOC111, "
                        u"C.IDENTIFICACAOPROCESSOC111, P.NUM_PROC FROM CDOPERC C LEFT JOIN "
                        u"PROCESSOREFERENCIADO P ON CAST(P.ID AS VARCHAR(20)) = "
                        u"C.IDENTIFICACAOPROCESSOC111 WHERE C.ORIGEMPROCESSOC111 IN (1, 3, 9)"_s);
                for (qry.Open(); !qry.Eof(); qry.Next())
                    combinacoes.emplace_back(qry.Fields(0).AsVariant(), qry.Fields(1).AsVariant(),
                                             qry.Fields(2).AsVariant());
            }
            if (combinacoes.size() != 1)
                return false;
            const auto &[transito, origem, identificacao] = combinacoes.front();
            ExecutaSQL(u"UPDATE FILIAIS SET TRANSITOJULGADO = :TRANSITO, ORIGEMPROCESSOC111 = "
                       u":ORIGEM, IDENTIFICACAOPROCESSOC111 = :IDENTIFICACAO WHERE "
                       u"ORIGEMPROCESSOC111 = 0"_s,
                       u"Erro ao atualizar as origens de processo C111 na tabela \"FILIAIS\" "_s,
                       true,
                       TCondicao()
                           .Valor(u"TRANSITO"_s, transito)
                           .Valor(u"ORIGEM"_s, origem)
                           .Valor(u"IDENTIFICACAO"_s, identificacao));
            return true;
        });
}

void TAtualizacaoBaseDados::PAtualizaVersaoLeiauteSped(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"ATUALIZANDO VERSAO_LEIAUTE_SPED"_s, [&] {
        AtualizaGeradorIdentidade(u"VERSAO_LEIAUTE_SPED"_s, u"GEN_VERSAO_LEIAUTE_SPED_ID"_s,
                                  u"VERSAO_LEIAUTE_SPED_BI0"_s);
        for (const TLeiauteSped &leiaute : g_leiautesSped) {
            // A run after a failure part-way finds the first rows there already.
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT COUNT(*) FROM VERSAO_LEIAUTE_SPED WHERE TIPO_ARQUIVO = :TIPO AND "
                    u"LEIAUTE_SPED = :LEIAUTE"_s);
            qry.ParamByName(u"TIPO"_s).AsInteger(leiaute.tipo);
            qry.ParamByName(u"LEIAUTE"_s).AsInteger(leiaute.leiaute);
            qry.Open();
            const bool existe = qry.Fields(0).AsInteger() > 0;
            qry.Close();
            if (existe)
                continue;
            ExecutaSQL(u"INSERT INTO VERSAO_LEIAUTE_SPED (TIPO_ARQUIVO, DATA_INICIAL, DATA_FINAL, "
                       u"LEIAUTE_SPED) VALUES (:TIPO, :INICIO, :FIM, :LEIAUTE)"_s,
                       u"Erro ao inserir VERSAO_LEIAUTE_SPED %1"_s.arg(leiaute.leiaute), true,
                       TCondicao()
                           .Valor(u"TIPO"_s, leiaute.tipo)
                           .Valor(u"INICIO"_s, QDate(leiaute.anoInicio, leiaute.mesInicio, 1))
                           .Valor(u"FIM"_s, QDate(leiaute.anoFim, leiaute.mesFim, 1))
                           .Valor(u"LEIAUTE"_s, leiaute.leiaute));
        }
    });
}

void TAtualizacaoBaseDados::PAtualizaScript2601(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Script 26.01"_s, [&] {
        AtualizaParaDiv(u"APRESENTA_RELACAO_VENDAS_PERIODO"_s, u"I"_s, u"0"_s, false);
    });
}

void TAtualizacaoBaseDados::PAtualizaTabPagamentoDigital(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, u"Houve um erro alterar a tabela PagamentoDigital."_s, [&] {
        ExecutaSQL(u"UPDATE PAGAMENTODIGITAL SET IDCARTEIRADIGITAL = 8 WHERE IDCARTEIRADIGITAL <> "
                   u"8"_s,
                   u"Falha ao alterar campo IdCarteiraDigital da tabela PagamentoDigital"_s, true);
        // The payments still without their sales document take it from the document.
        ExecutaSQL(u"UPDATE PAGAMENTODIGITAL G SET TIPOPEDIDO = (SELECT FIRST 1 P.TIPOPEDIDO FROM "
                   u"PEDIDOC P WHERE P.ID_DAVPV = G.ID_DAVPV AND P.CODEMPRESA = G.CODEMPRESA), "
                   u"CODPEDIDO = (SELECT FIRST 1 P.CODPEDIDO FROM PEDIDOC P WHERE P.ID_DAVPV = "
                   u"G.ID_DAVPV AND P.CODEMPRESA = G.CODEMPRESA) WHERE G.ID_DAVPV <> '' AND "
                   u"G.TIPOPEDIDO = '' AND G.CODPEDIDO = '' AND EXISTS (SELECT 1 FROM PEDIDOC P "
                   u"WHERE P.ID_DAVPV = G.ID_DAVPV AND P.CODEMPRESA = G.CODEMPRESA)"_s,
                   u"Erro ao atualizar tabela \"PagamentoDigital\"."_s, true);
    });
}
