// The step 15.07: stock per location, transfers between branches, branch price history, the
// CSOSN-CFOP pairs, SPED reference accounts and the numbered key of customer contacts.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"

using namespace Qt::StringLiterals;
using namespace Passos1407;

namespace {
/// The logistics system of the product line, named in three movement types.
QString sistemaLogistica()
{
    const QString nome = qEnvironmentVariable("TARNOVELISK_SISTEMA_LOGISTICA");
    return nome.isEmpty() ? u"Logística"_s : nome;
}

/// The customer named in the paper-sale movement type.
QString clienteVendaPapel()
{
    return qEnvironmentVariable("TARNOVELISK_CLIENTE_VENDA_PAPEL");
}

struct TTipoMov
{
    const char16_t *codigo;
    const char16_t *descricao;
    const char16_t *abreviatura;
    bool logistica = false; ///< the description names the logistics system
};

// Codes 01 to 45 are entries, 51 to 98 exits.
const TTipoMov g_tiposMovimentacaoPasso1507[] = {
    {u"01", u"Entrada de NF", u"Entrada"},
    {u"02", u"Entrada de Inventário", u"Ent. Invent."},
    {u"03", u"Entrada de Caixa", u"Ent. Caixa"},
    {u"04", u"Inicio de Estoque", u"Inic. Est."},
    {u"05", u"Entrada por Entradas/Saídas", u"Entradas"},
    {u"06", u"Entrada via docto próprio ou via devolução de venda", u"Ent. própria"},
    {u"07", u"Entrada de permuta", u"Permuta"},
    {u"08", u"Entrada de troca de orçamento importado", u"Troca por Orçamento"},
    {u"09", u"Entrada via troca", u"Ent. Troca"},
    {u"10", u"Início de estoque por Eliminação", u"Início Est. por Eliminação"},
    {u"11", u"Entrada via Produção (Entrada de acabados do Materiais)", u"Entrada Acabados"},
    {u"12", u"Entrada via transferência entre filiais", u"Ent. Tranf. Estoque"},
    {u"13", u"Entrada via compra de usado", u"Compra Usado"},
    {u"14", u"Devolução de Empréstimo", u"Dev. Empr."},
    {u"16", u"Entrada de Hortifrutigranjeiros (Sistema de Sacolao)", u"Ent. Hortifruti."},
    {u"44", u"Entrada p/ transf. local", u"Entr. p/ Transf. Local", true},
    {u"45", u"Entrada Medição Fisica", u"Ent. Medição Física"},
    {u"51", u"Saída de Produto (Digitação e Emissão de NF)", u"Saída"},
    {u"52", u"Saída de Inventário", u"Sd. Invent."},
    {u"53", u"Saída de Caixa", u"Saída Caixa"},
    {u"54", u"Saída por Entradas/Saídas", u"Saída"},
    {u"55", u"Saída do PDV", u"Saída PDV"},
    {u"56", u"Saída do ECF", u"Saída ECF"},
    {u"58", u"Saída de orçamento importado – Integração entre lojas ou pelo caixa de rec.",
     u"Venda de Orçamento"},
    {u"59", u"Vendas Acumuladas no ECF", u"Venda Acum. ECF"},
    {u"60", u"Saída dos materiais / Prod. Acabados (Via Entr. de Acabados com ou sem fórmula)",
     u"Saída Mat./Prod. Acabados"},
    {u"61", u"Saída dos materiais via requisiçãode materiais", u"Saída Material"},
    {u"62", u"Saída Sistema de Hotel", u"Saída Hotel"},
    {u"63", u"Saída ref. a parcelas do fechamento de contrato de consignação(Sistema de Motos)",
     u"Saída Cont. Consignação"},
    {u"64", u"Saída via tranf. entre filiais", u"Saída Transf. Estoque"},
    {u"65", u"Saída de Ordens de Serviços (Os)", u"Saída OS"},
    {u"67", u"Empréstimo de mercadoria", u"Emprestimo"},
    {u"69", u"Saída via Venda de Papel", u"Venda de Papel"},
    {u"93", u"Saída Ref. Devolução de mercadorias armazenadas", u"Saída Dev. Merc. Armazenadas",
     true},
    {u"94", u"Saída p/ tranf. local", u"Saída. p/ Transf. Local", true},
    {u"95", u"Saída Medição Física", u"Saída Medição Física"},
    {u"96", u"Saída por encerramento", u"Saída Encerrante"},
    {u"98", u"Saída de crédito gerado a partir de reserva cancelada (Sistema de Hotel)",
     u"Saída Crédito Reserva Canc."},
    {u"97", u"Saída de crédito usado pela hospedagem (Sistema de Hotel)",
     u"Saída Crédito Hospedagem"},
};

const QString g_corpoPrecoFilialBI0 = u"BEGIN\r"
                                      u"  NEW.DATA_ULT_REAJUSTE = CAST(\"TODAY\" AS DATE);\r"
                                      u"  NEW.PRECO_ANTERIOR = 0;\r"
                                      u"END"_s;

const QString g_corpoPrecoFilialBU0 = u"BEGIN\r"
                                      u"  IF (NEW.PRECO IS DISTINCT FROM OLD.PRECO) THEN\r"
                                      u"  BEGIN\r"
                                      u"    NEW.DATA_ULT_REAJUSTE = CAST(\"TODAY\" AS DATE);\r"
                                      u"    NEW.PRECO_ANTERIOR = OLD.PRECO;\r"
                                      u"  END\r"
                                      u"END"_s;

// PARAFAT holds the company's settings; read as its first row, so that a second row does not
// make every transfer fail.
const QString g_corpoTransfEstoqueBI0 =
    u"DECLARE VARIABLE VNUMERA VARCHAR(1);\r"
    u"BEGIN\r"
    u"  IF (NEW.ID_TRANSF_ESTOQUE IS NULL OR NEW.ID_TRANSF_ESTOQUE < 0) THEN\r"
    u"    NEW.ID_TRANSF_ESTOQUE = GEN_ID(GEN_ID_TRANSF_ESTOQUE, 1);\r"
    u"  SELECT FIRST 1 NUMERARTRANSFAUTO FROM PARAFAT INTO :VNUMERA;\r"
    u"  IF (VNUMERA = \"S\") THEN\r"
    u"    NEW.DOCUMENTO = NEW.ID_TRANSF_ESTOQUE;\r"
    u"END"_s;

const QString g_corpoTransfEstoqueItensBI0 =
    u"BEGIN\r"
    u"  IF (NEW.ID_TRANSF_ESTOQUE_ITENS IS NULL OR NEW.ID_TRANSF_ESTOQUE_ITENS < 0) THEN\r"
    u"    NEW.ID_TRANSF_ESTOQUE_ITENS = GEN_ID(GEN_ID_TRANSF_ESTOQUE_ITENS, 1);\r"
    u"END"_s;

const QString g_clienteContatosBI0 =
    u"CREATE OR ALTER TRIGGER CLIENTECONTATOS_BI0 FOR CLIENTECONTATOS\r"
    u"ACTIVE BEFORE INSERT POSITION 0\r"
    u"AS\r"
    u"BEGIN\r"
    u"  SELECT COALESCE(MAX(CODCLIENTECONTATOS), 0) + 1 FROM CLIENTECONTATOS\r"
    u"   WHERE CODCLIENTE = NEW.CODCLIENTE\r"
    u"    INTO NEW.CODCLIENTECONTATOS;\r"
    u"END"_s;
} // namespace

void TAtualizaBaseDados::PIncluiTiposMovimentacao()
{
    for (const TTipoMov &tipo : g_tiposMovimentacaoPasso1507) {
        const QString codigo = QString::fromUtf16(tipo.codigo);
        QString descricao = QString::fromUtf16(tipo.descricao);
        if (tipo.logistica)
            descricao += u" (Sistema "_s + sistemaLogistica() + u")"_s;
        if (codigo == u"69"_s && !clienteVendaPapel().isEmpty())
            descricao += u" ("_s + clienteVendaPapel() + u")"_s;
        bool existe = false;
        try {
            existe = VerificaExistencia(u"CODIGO"_s, u"TIPOMOVIMENTACAO"_s, 10, codigo);
        } catch (const std::exception &e) {
            RegistraErro(u"pAtualizaScript1507/FExisteTipoMovimentacao TAB: TipoMovimentacao"_s,
                         u"Exceção: "_s + mensagemDe(e));
        }
        if (existe)
            continue;
        ExecutaSQL(u"INSERT INTO TIPOMOVIMENTACAO (CODIGO, DESCRICAO, ABREVIATURA) VALUES "
                   u"(:CODIGO, :DESCRICAO, :ABREVIATURA)"_s,
                   u"pAtualizaScript1507/PIncluiTipoMovimentacao TAB: TipoMovimentacao DESC: "_s
                       + descricao,
                   true,
                   TCondicao()
                       .Valor(u"CODIGO"_s, codigo)
                       .Valor(u"DESCRICAO"_s, descricao)
                       .Valor(u"ABREVIATURA"_s, QString::fromUtf16(tipo.abreviatura)));
    }
}

void TAtualizaBaseDados::PAtualizaChaveClienteContatos()
{
    // The key still holds the contact's name: this run changes it.
    bool trocouChave = false;
    try {
        trocouChave = !camposDaChavePrimaria(*this, u"CLIENTECONTATOS"_s).contains(u"CONTATO"_s);
    } catch (const std::exception &e) {
        RegistraErro(u"FTrocouChaveClienteContatos"_s, u"Exceção: "_s + mensagemDe(e));
    }
    campos(*this, {{u"CLIENTECONTATOS", u"CODCLIENTECONTATOS", u"INTEIRO", u"0", true}});
    try {
        CriaTriggersIntegracao(u"CLIENTECONTATOS"_s, u"CODCLIENTE,CODCLIENTECONTATOS"_s);
    } catch (const std::exception &) {
        // Reported by the trigger writer; the numbering follows all the same.
    }
    try {
        TEscopoTransacao transacao(vConexao);
        TQueryBdeDbExpress linhas(vConexao);
        linhas.SQL(u"SELECT CODCLIENTE, CONTATO FROM CLIENTECONTATOS WHERE CODCLIENTECONTATOS "
                   u"< 1"_s);
        TQueryBdeDbExpress numera(vConexao);
        numera.SQL(u"UPDATE CLIENTECONTATOS SET CODCLIENTECONTATOS = (SELECT "
                   u"COALESCE(MAX(C.CODCLIENTECONTATOS), 0) + 1 FROM CLIENTECONTATOS C WHERE "
                   u"C.CODCLIENTE = :CODCLIENTE) WHERE CODCLIENTE = :CODCLIENTE AND CONTATO = "
                   u":CONTATO AND CODCLIENTECONTATOS < 1"_s);
        for (linhas.Open(); !linhas.Eof(); linhas.Next()) {
            numera.ParamByName(u"CODCLIENTE"_s).AsString(linhas.Fields(0).AsString().trimmed());
            numera.ParamByName(u"CONTATO"_s).AsString(linhas.Fields(1).AsString());
            numera.ExecSql();
        }
        transacao.Confirma();
    } catch (const std::exception &e) {
        RegistraErro(u"Desmarque a tabela ClienteContatos da integração (Offiline), ocorreram "
                     u"problemas ao Reprocessa-la"_s,
                     u"Exceção: "_s + mensagemDe(e));
    }
    QString nome;
    FRetornaNomeDaPrimaryKey(u"CLIENTECONTATOS"_s, nome);
    const QString chave = u"CODCLIENTE,CODCLIENTECONTATOS"_s;
    if (!nome.isEmpty()
        && camposDaChavePrimaria(*this, u"CLIENTECONTATOS"_s) != camposDaLista(chave))
        ExecutaSQL(u"ALTER TABLE CLIENTECONTATOS DROP CONSTRAINT "_s + identificadorSql(nome),
                   u"ERRO NO DROP DA CHAVE PRIMARIA DA TABELA CLIENTECONTATOS. "_s + nome, false);
    fbCriaConstraint(u"PK"_s, nome.isEmpty() ? u"PK_CLIENTECONTATOS"_s : nome, chave,
                     u"CLIENTECONTATOS"_s);
    ExecutaSQL(g_clienteContatosBI0, u" Erro ao Criar Triiger clientecontatos_bi0"_s, false);
    if (vSysIntegracao && !trocouChave) {
        ExecutaSQL(u"DELETE FROM MVINTEGGERAL WHERE LOWER(TABELA) = 'clientecontatos'"_s,
                   u"Problemas ao Excluir integração da tabela ClienteContatos"_s, false);
        ExecutaSQL(u"UPDATE CLIENTECONTATOS SET EMAIL = EMAIL"_s,
                   u"Problemas ao Atualizar integração da tabela ClienteContatos"_s, false);
        RegistraErro(u"Remarque a tabela CLIENTECONTATOS"_s,
                     u"Se ela fizer parte da integração Offiline"_s);
    }
}

void TAtualizaBaseDados::pAtualizaScript1507(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 15.07"_s, TFormaErro::Relatorio, [&] {
        if (RetornaTipoCampo(u"PARAREC"_s, u"JUROSVMDOLAR"_s) != u"NUMERICO"_s) {
            try {
                ExecutaSQL(u"ALTER TABLE PARAREC DROP JUROSVMDOLAR"_s, u"PCorrigeCampoPararec"_s,
                           false);
            } catch (const std::exception &e) {
                RegistraErro(u"PCorrigeCampoPararec"_s,
                             u"Erro ao corrigir campo JurosVMDolar na PARAREC: "_s + mensagemDe(e));
            }
            campos(*this, {{u"PARAREC", u"JUROSVMDOLAR", u"NUMERICO", u"0"}});
        }
        // The ADMIN password is not reset here: a built-in value would undo the one the
        // installation chose and be known to anyone who has the program.
        campos(*this, {{u"TABPDV", u"MANTERESPACOS", u"VARCHAR1", u"S"},
                       {u"TABPDV2", u"MANTERESPACOS", u"VARCHAR1", u"S"},
                       {u"PARAMREM", u"DIGITOINICIALNOSSONUM", u"VARCHAR2"}});
        camposSeExistir(*this,
                        {{u"CAB_RECEITAOFTALMOLOGICA", u"NUMRECEITA", u"INTEIRO", u"", true}});
        campos(*this, {{u"PARATLM", u"PRECOTAB_TIPOVENDA", u"INTEIRO", u"0"},
                       {u"PARABAN", u"CONSULTACHEQUESFILIAIS", u"INTEIRO", u"0"},
                       {u"COMPLNF", u"XMLNAOASSINADO", u"BLOB50"},
                       {u"NFSAIDC", u"NFTRANSF", u"VARCHAR1", u"N"},
                       {u"NFENTRC", u"NFSAIDATRANSF", u"VARCHAR12"}});
        camposSeExistir(*this, {{u"RECEITAOFTALMOLOGICA", u"LOD_ADICAO", u"NUMERICO", u"99999"},
                                {u"RECEITAOFTALMOLOGICA", u"LOE_ADICAO", u"NUMERICO", u"99999"}});
        campos(*this, {{u"CSOSN_CFOP", u"CSOSN", u"CHAR4", u"", true},
                       {u"CSOSN_CFOP", u"CFOP", u"CHAR4", u"", true}});
        PGaranteChavePrimaria(u"CSOSN_CFOP"_s, u"PK_CSOSN_CFOP"_s, u"CSOSN,CFOP"_s);
        campos(*this, {{u"PARATLM", u"CONTESTOQUELOCAL", u"INTEIRO", u"0"},
                       {u"LOCALIZACAOESTOQUEFILIAL", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"LOCALIZACAOESTOQUEFILIAL", u"CODLOCALIZACAO", u"VARCHAR8", u"", true},
                       {u"LOCALIZACAOESTOQUEFILIAL", u"LOCALIZACAOPADRAO", u"INTEIRO", u"0"}});
        PGaranteChavePrimaria(u"LOCALIZACAOESTOQUEFILIAL"_s, u"PK_LOCALESTOQUEFILIAL"_s, u"CODEMPRESA,CODLOCALIZACAO"_s);
        campos(*this, {{u"CONFIGMOVESTOQUELOCAL", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"CONFIGMOVESTOQUELOCAL", u"CODLOCALIZACAO", u"VARCHAR8", u"", true},
                       {u"CONFIGMOVESTOQUELOCAL", u"CODTIPOMOV", u"CHAR2", u"", true}});
        PGaranteChavePrimaria(u"CONFIGMOVESTOQUELOCAL"_s, u"PK_CONFIGMOVESTOQUELOCAL"_s, u"CODEMPRESA,CODLOCALIZACAO,CODTIPOMOV"_s);
        campos(*this, {{u"CONFIGESTOQUELOCAL", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"CONFIGESTOQUELOCAL", u"DT_INICIOESTLOCAL", u"DATA", u"", true}});
        PGaranteChavePrimaria(u"CONFIGESTOQUELOCAL"_s, u"PK_CONFIGESTOQUELOCAL"_s, u"CODEMPRESA"_s);
        campos(*this, {{u"TIPOMOVIMENTACAO", u"CODIGO", u"CHAR2", u"", true},
                       {u"TIPOMOVIMENTACAO", u"DESCRICAO", u"VARCHAR80"},
                       {u"TIPOMOVIMENTACAO", u"ABREVIATURA", u"VARCHAR30"}});
        PGaranteChavePrimaria(u"TIPOMOVIMENTACAO"_s, u"PK_TIPOMOVIMENTACAO"_s, u"CODIGO"_s);
        PIncluiTiposMovimentacao();
        // A column of earlier databases; absent, there is nothing to drop.
        if (VerificaExistencia(u"SEQUENTIA"_s, u"MOVESTOQUELOCAL"_s, 2)) {
            try {
                ExecutaSQL(u"alter table MOVESTOQUELOCAL drop SEQUENTIA"_s, {}, false);
            } catch (const std::exception &) {
                // Reported by ExecutaSQL; the step goes on without it.
            }
        }
        campos(*this, {{u"MOVESTOQUELOCAL", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"MOVESTOQUELOCAL", u"TIPOAGENTE", u"CHAR1", u"", true},
                       {u"MOVESTOQUELOCAL", u"CODIGOAGENTE", u"CHAR10", u"", true},
                       {u"MOVESTOQUELOCAL", u"DOCUMENTO", u"CHAR10", u"", true},
                       {u"MOVESTOQUELOCAL", u"CODPROD", u"VARCHAR6", u"", true},
                       {u"MOVESTOQUELOCAL", u"CODGRADE", u"GRADE", u"", true},
                       {u"MOVESTOQUELOCAL", u"DT_MOVIMENTO", u"DATA", u"", true},
                       {u"MOVESTOQUELOCAL", u"TIPOMOV", u"CHAR2", u"", true},
                       {u"MOVESTOQUELOCAL", u"CODLOCALIZACAO", u"VARCHAR8", u"", true},
                       {u"MOVESTOQUELOCAL", u"ESTOQUEANTERIOR", u"NUMERICO"},
                       {u"MOVESTOQUELOCAL", u"QUANTIDADE", u"NUMERICO"},
                       {u"MOVESTOQUELOCAL", u"SEQUENCIA", u"INTEIRO", u"", true}});
        PGaranteChavePrimaria(u"MOVESTOQUELOCAL"_s, u"PK_MOVESTOQUELOCAL"_s, u"CODEMPRESA,TIPOAGENTE,CODIGOAGENTE,DOCUMENTO,CODPROD,CODGRADE,"
                      u"DT_MOVIMENTO,TIPOMOV,CODLOCALIZACAO"_s);
        const QString chaveInventario =
            u"CODEMPRESA,DT_INVENTARIO,CODPROD,CODGRADE,DOCUMENTO,CODLOCALIZACAO"_s;
        campos(*this, {{u"INVENTARIOESTOQUELOCAL", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"INVENTARIOESTOQUELOCAL", u"DT_INVENTARIO", u"DATA", u"", true},
                       {u"INVENTARIOESTOQUELOCAL", u"CODPROD", u"VARCHAR6", u"", true},
                       {u"INVENTARIOESTOQUELOCAL", u"CODGRADE", u"GRADE", u"", true},
                       {u"INVENTARIOESTOQUELOCAL", u"DOCUMENTO", u"CHAR10", u"", true},
                       {u"INVENTARIOESTOQUELOCAL", u"CODLOCALIZACAO", u"VARCHAR8", u"", true},
                       {u"INVENTARIOESTOQUELOCAL", u"CODCAUSA", u"VARCHAR3"},
                       {u"INVENTARIOESTOQUELOCAL", u"PROCESSADO", u"INTEIRO", u"0"},
                       {u"INVENTARIOESTOQUELOCAL", u"QUANTIDADE", u"NUMERICO"},
                       {u"INVENTARIOESTOQUELOCAL", u"QTDEKARDEX", u"NUMERICO"}});
        PGaranteChavePrimaria(u"INVENTARIOESTOQUELOCAL"_s, u"PK_INVENTARIOESTOQUELOCAL"_s, chaveInventario);
        campos(*this, {{u"ESTOQUELOCAL", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"ESTOQUELOCAL", u"CODLOCALIZACAO", u"VARCHAR8", u"", true},
                       {u"ESTOQUELOCAL", u"CODPRODUTO", u"VARCHAR6", u"", true},
                       {u"ESTOQUELOCAL", u"CODGRADE", u"GRADE", u"", true},
                       {u"ESTOQUELOCAL", u"ESTOQUE", u"NUMERICO"}});
        PGaranteChavePrimaria(u"ESTOQUELOCAL"_s, u"PK_ESTOQUELOCAL"_s, u"CODEMPRESA,CODLOCALIZACAO,CODPRODUTO,CODGRADE"_s);
        campos(*this, {{u"PARANFE", u"IMPPEDDADOSADIC", u"VARCHAR1", u"N"},
                       {u"PRECOFILIAL", u"PRECO_ANTERIOR", u"NUMERICO"},
                       {u"PRECOFILIAL", u"DATA_ULT_REAJUSTE", u"DATA"}});
        fbAtualizaTrigger(u"PRECOFILIAL"_s, u"PRECOFILIAL_BI0"_s, 0, g_corpoPrecoFilialBI0);
        fbAtualizaTrigger(u"PRECOFILIAL"_s, u"PRECOFILIAL_BU0"_s, 2, g_corpoPrecoFilialBU0);
        campos(*this, {{u"PARANF", u"DESCABATEICMS", u"VARCHAR1", u"S"}});
        fbAtualizaGenerator(u"GEN_ID_TRANSF_ESTOQUE"_s);
        fbAtualizaGenerator(u"GEN_ID_TRANSF_ESTOQUE_ITENS"_s);
        campos(*this, {{u"TRANSF_ESTOQUE", u"ID_TRANSF_ESTOQUE", u"INTEIRO", u"", true},
                       {u"TRANSF_ESTOQUE", u"DOCUMENTO", u"CHAR10", u"", true},
                       {u"TRANSF_ESTOQUE", u"ORCAMENTO", u"VARCHAR10"},
                       {u"TRANSF_ESTOQUE", u"DATATRANSFERENCIA", u"DATA", u"", true},
                       {u"TRANSF_ESTOQUE", u"HORATRANSFERENCIA", u"CHAR5", u"", true},
                       {u"TRANSF_ESTOQUE", u"CODEMPRESA_ORIGEM", u"CHAR2", u"", true},
                       {u"TRANSF_ESTOQUE", u"CODEMPRESA_DESTINO", u"CHAR2", u"", true},
                       {u"TRANSF_ESTOQUE", u"CODLOCAL_ORIGEM", u"VARCHAR8"},
                       {u"TRANSF_ESTOQUE", u"CODLOCAL_DESTINO", u"VARCHAR8"},
                       {u"TRANSF_ESTOQUE", u"CODUSUA", u"CHAR10", u"", true},
                       {u"TRANSF_ESTOQUE", u"SITUACAO", u"INTEIRO", u"1", true},
                       {u"TRANSF_ESTOQUE", u"OBSERVACAO", u"VARCHAR100"}});
        PGaranteChavePrimaria(u"TRANSF_ESTOQUE"_s, u"PK_TRANSF_ESTOQUE"_s, u"ID_TRANSF_ESTOQUE"_s);
        campos(*this, {{u"TRANSF_ESTOQUE_ITENS", u"ID_TRANSF_ESTOQUE_ITENS", u"INTEIRO", u"", true},
                       {u"TRANSF_ESTOQUE_ITENS", u"ID_TRANSF_ESTOQUE", u"INTEIRO", u"", true},
                       {u"TRANSF_ESTOQUE_ITENS", u"CODPROD", u"CHAR6", u"", true},
                       {u"TRANSF_ESTOQUE_ITENS", u"CODLOCAL_DESTINO", u"VARCHAR8"},
                       {u"TRANSF_ESTOQUE_ITENS", u"GRADE", u"VARCHAR4"},
                       {u"TRANSF_ESTOQUE_ITENS", u"LOTE", u"VARCHAR20"},
                       {u"TRANSF_ESTOQUE_ITENS", u"QUANTIDADE", u"NUMERICO", u"", true},
                       {u"TRANSF_ESTOQUE_ITENS", u"PRECOCUSTO", u"NUMERICO", u"", true},
                       {u"TRANSF_ESTOQUE_ITENS", u"PRECOVENDA", u"NUMERICO", u"", true}});
        PGaranteChavePrimaria(u"TRANSF_ESTOQUE_ITENS"_s, u"PK_TRANSF_ESTOQUE_ITENS"_s, u"ID_TRANSF_ESTOQUE_ITENS"_s);
        fbAtualizaTrigger(u"TRANSF_ESTOQUE"_s, u"ID_TRANSF_ESTOQUE_BI0"_s, 0,
                          g_corpoTransfEstoqueBI0);
        fbAtualizaTrigger(u"TRANSF_ESTOQUE_ITENS"_s, u"ID_TRANSF_ESTOQUE_ITENS_BI0"_s, 0,
                          g_corpoTransfEstoqueItensBI0);
        campos(*this, {{u"VENDEND", u"SENHAFARMPOP", u"VARCHAR8"},
                       {u"CONFERENCIAOC_ITENS", u"QUANTIDADE", u"NUMERICO"}});
        PAlteraWebServicesNFe200();
        PAtualizaChaveClienteContatos();
        campos(*this, {{u"PARAMSPED", u"PADRAOHISTAB", u"VARCHAR5"},
                       {u"PARAMSPED", u"PADRAOHISTENC", u"VARCHAR5"},
                       {u"PARAMSPED", u"IDNTFORMAESCCONT", u"VARCHAR1"},
                       {u"PARAMSPED", u"NUMORD", u"VARCHAR20"},
                       {u"PARAMSPED", u"DATAINICONST", u"DATA"},
                       {u"CONTACT", u"CONTAREF", u"VARCHAR20"},
                       {u"CONTASREF", u"CONTAREFF", u"VARCHAR20", u"", true},
                       {u"CONTASREF", u"DESCRICAO", u"VARCHAR50"}});
        PGaranteChavePrimaria(u"CONTASREF"_s, u"PK_CONTASREF"_s, u"CONTAREFF"_s);
        // The accounting history codes belong to the accounting module's tables.
        if (VerificaExistencia(QString(), u"HISTCTB"_s, 1))
            executaRelatando(*this,
                             u"INSERT INTO HISTCTB (CODIGOHIS, DESCRICAO) SELECT '00000', 'BRANCO' "
                             u"FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM HISTCTB WHERE "
                             u"CODIGOHIS = '00000')"_s,
                             u"PInsereRegistro_Tabela_HistCTB"_s);
        campos(*this, {{u"CDOPERC", u"ABATEFINANCEIRODEVOLUCAONF", u"VARCHAR1", u"S"}});
    });
}
