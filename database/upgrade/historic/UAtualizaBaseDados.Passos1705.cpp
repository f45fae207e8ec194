// Steps 17.05 to 19.09 of the historic upgrader: the tax-burden table, the four-character tax
// classification, the NFC-e, SAT and PAF-ECF tables, the remittance wallet codes and the NF-e
// rejection messages.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/session/USessao.h"
#include "database/procedures/UProceduresBanco.h"
#include "platform/EBase.h"

#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
using TFormaPassos1705 = TAtualizaBaseDados::TFormaErro;

/// Splits pTexto at pSeparador where it stands outside double quotes and parentheses.
QStringList divide(const QString &pTexto, QChar pSeparador)
{
    QStringList partes;
    QString atual;
    bool aspas = false;
    int nivel = 0;
    for (const QChar c : pTexto) {
        if (c == u'"')
            aspas = !aspas;
        else if (!aspas && c == u'(')
            ++nivel;
        else if (!aspas && c == u')')
            --nivel;
        if (c == pSeparador && !aspas && nivel == 0) {
            partes << atual.trimmed();
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (!atual.trimmed().isEmpty())
        partes << atual.trimmed();
    return partes;
}

struct TColunaDeclarada
{
    QString Nome;
    QString Dominio;
    QString Default;
    bool NotNull = false;
    bool Anulavel = false; ///< "null": the flag is cleared
};

TColunaDeclarada leColuna(const QString &pTexto)
{
    static const QRegularExpression forma(
        uR"re(^(\w+)\s+(\w+)(?:\s+default\s+"([^"]*)")?(\s+not null)?(\s+null)?$)re"_s);
    const QRegularExpressionMatch m = forma.match(pTexto.trimmed());
    if (!m.hasMatch())
        throw EBase(u"Coluna mal descrita: "_s + pTexto);
    return {m.captured(1), m.captured(2), m.captured(3), !m.captured(4).isEmpty(),
            !m.captured(5).isEmpty()};
}

/// "NAME on TABLE (C1, C2)".
struct TObjetoDeTabela
{
    QString Nome;
    QString Tabela;
    QString Campos;
};

TObjetoDeTabela leObjeto(const QString &pTexto)
{
    static const QRegularExpression forma(uR"(^(\w+)\s+(?:on|of)\s+(\w+)\s*(?:\((.*)\))?$)"_s);
    const QRegularExpressionMatch m = forma.match(pTexto.trimmed());
    if (!m.hasMatch())
        throw EBase(u"Objeto mal descrito: "_s + pTexto);
    return {m.captured(1), m.captured(2), m.captured(3).simplified()};
}

QString semPrefixo(const QString &pTexto, const QString &pPrefixo)
{
    return pTexto.mid(pPrefixo.size()).trimmed();
}

bool colunaIndexada(TAtualizaBaseDados &a, const QString &pTabela, const QString &pCampo)
{
    TQueryBdeDbExpress qry(a.vConexao);
    qry.SQL(
        u"SELECT COUNT(*) FROM RDB$INDEX_SEGMENTS S JOIN RDB$INDICES I ON I.RDB$INDEX_NAME = "
        u"S.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = :TABELA AND S.RDB$FIELD_NAME = :CAMPO"_s);
    qry.ParamByName(u"TABELA"_s).AsString(pTabela);
    qry.ParamByName(u"CAMPO"_s).AsString(pCampo);
    qry.Open();
    return qry.Fields(0).AsInteger() > 0;
}

/// Creates generator pGerador when missing and keeps it past every pCampo stored in pTabela, so
/// that the next number never repeats one the table holds.
void geradorAposMaior(TAtualizaBaseDados &a, const QString &pGerador, const QString &pTabela,
                      const QString &pCampo)
{
    TQueryBdeDbExpress qry(a.vConexao);
    qry.SQL(u"SELECT COALESCE(MAX("_s + identificadorSql(pCampo) + u"), 0) FROM "_s
            + identificadorSql(pTabela));
    qry.Open();
    const qint64 maior = qry.Fields(0).AsLargeInt();
    qry.Close();
    a.fbAtualizaGenerator(pGerador, maior);
}

/// The branch chosen at login; empty without one.
QString filialLogada()
{
    const TSessao &sessao = TSessao::getInstancia();
    return sessao.VerificaFilialLogada() ? sessao.Filial().Codempresa : QString();
}

} // namespace

void TAtualizaBaseDados::AplicaEstrutura(const QString &pAlteracoes)
{
    const auto colunas = [this](const QString &pTabela, const QString &pLista, bool pCria) {
        // A table of another feature that this database lacks does not get a fragment of it.
        if (!pCria && !VerificaExistencia(QString(), pTabela, 1))
            return;
        for (const QString &texto : divide(pLista, u',')) {
            const TColunaDeclarada c = leColuna(texto);
            const TNulidade nulidade = c.NotNull    ? TNulidade::NotNull
                                       : c.Anulavel ? TNulidade::Anulavel
                                                    : TNulidade::Manter;
            fbGaranteCampo(pTabela, c.Nome, c.Dominio, nulidade, c.Default);
        }
    };
    // Keys and indices of a table another feature owns wait for that table.
    const auto existe = [this](const TObjetoDeTabela &pObjeto) {
        return VerificaExistencia(QString(), pObjeto.Tabela, 1);
    };
    for (const QString &texto : divide(pAlteracoes, u';')) {
        const QString item = texto.simplified();
        if (item.startsWith(u"new table "_s)) {
            const QString resto = semPrefixo(item, u"new table "_s);
            const qsizetype abre = resto.indexOf(u'(');
            colunas(resto.left(abre).trimmed(), resto.mid(abre + 1).chopped(1), true);
        } else if (item.startsWith(u"key "_s) || item.startsWith(u"unique "_s)) {
            const bool chave = item.startsWith(u"key "_s);
            const TObjetoDeTabela o = leObjeto(item.section(u' ', 1));
            if (!existe(o))
                continue;
            // The engine takes one such constraint per set of columns, whatever its name; one
            // that holds these columns and more is a later form of it.
            const QString atual =
                (chave ? RetornaNomeChavePrimaria(o.Tabela) : RetornaNomeChaveUnica(o.Tabela))
                    .trimmed();
            if (!atual.isEmpty()
                && ComparaCamposIndice(RetornaListaCamposIndice(atual), camposDaLista(o.Campos)))
                continue;
            fbCriaConstraint(chave ? u"PK"_s : u"UNQ"_s, o.Nome, o.Campos, o.Tabela);
        } else if (item.startsWith(u"index "_s)) {
            const TObjetoDeTabela o = leObjeto(semPrefixo(item, u"index "_s));
            if (existe(o))
                fbAtualizaEstruturaIndex(o.Nome, o.Tabela, o.Campos);
        } else if (item.startsWith(u"drop "_s)) {
            const TObjetoDeTabela o = leObjeto(semPrefixo(item, u"drop "_s));
            if (existe(o))
                fbExcluiConstraint(o.Nome, o.Tabela);
        } else if (item.startsWith(u"generator "_s)) {
            fbAtualizaGenerator(semPrefixo(item, u"generator "_s));
        } else if (item.startsWith(u"domain "_s)) {
            const QStringList partes = semPrefixo(item, u"domain "_s).split(u" as "_s);
            if (partes.size() != 2)
                throw EBase(u"Domínio mal descrito: "_s + item);
            fbAtualizaEstruturaDominio(partes[0].trimmed(), partes[1].trimmed(), QString());
        } else {
            const qsizetype doisPontos = item.indexOf(u':');
            if (doisPontos < 0)
                throw EBase(u"Alteração mal descrita: "_s + item);
            colunas(item.left(doisPontos).trimmed(), item.mid(doisPontos + 1), false);
        }
    }
}

// --- 17.05 to 17.12 ---

void TAtualizaBaseDados::pAtualizaScriptecf1706(const QString &pScript, bool pGravar)
{
    // Its failures are reported by the operation that failed.
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaPassos1705::Silenciosa, [&] {
        AplicaEstrutura(
            uR"(PARAMECF: IMPORTAPEDIDOWS VARCHAR1 default "N", USUARIOPROXYWSPEDIDO VARCHAR50,
                SENHAPROXYWSPEDIDO VARCHAR50;
            drop FK_CODFID of MVABAST; drop UNQ_CODFID of VENDEND;
            PARAMECF: USADEVOLUCAO VARCHAR1 default "N";
            DADOSARQELEANEXOX: REGISTRO VARCHAR500;
            PARAMECF: CALCTRIBUTOAPROX VARCHAR1 default "S", FONTETRIBUTOAPROX VARCHAR7 default "IBPT";
            ESPELHOPEDIDOC: CODCLIENTE VARCHAR8 null;
            DOCUREC: CODAUTORIZACAO VARCHAR10)"_s);
        for (const QString &tabela : {u"ENCCARTAO"_s, u"CONVENCEFAT"_s}) {
            // An index on the column belongs to the later form that brings it back.
            if (VerificaExistencia(u"CODAUTORIZACAO"_s, tabela, 2)
                && !colunaIndexada(*this, tabela, u"CODAUTORIZACAO"_s))
                ExecutaSQL(u"ALTER TABLE "_s + tabela + u" DROP CODAUTORIZACAO"_s,
                           u"pAtualizaScriptecf1706/TAB:"_s + tabela, false);
        }
        AplicaEstrutura(uR"(PARAMECF: IMPORTAESTOQUEWS VARCHAR1 default "N")"_s);
    });
}

namespace {
const QString g_cargaTrib1705 =
    uR"(new table CARGATRIB (CODIGO INTEIRO not null, EX INTEIRO, TABELA VARCHAR1,
        DESCRICAO VARCHAR500, ALIQNAC NUMERICO default "0", ALIQIMP NUMERICO default "0",
        VERSAO VARCHAR5);
    key PK_CARGATRIB on CARGATRIB (CODIGO, TABELA))"_s;
} // namespace

void TAtualizaBaseDados::pAtualizaScript1705NotaFiscal(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 17.05 Celula de Nota"_s,
                          TFormaPassos1705::Relatorio, [&] { AplicaEstrutura(g_cargaTrib1705); });
}

void TAtualizaBaseDados::pAtualizaScript1707NotaFiscal(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 17.07 Celula de Nota"_s,
                          TFormaPassos1705::Relatorio, [&] {
                              AplicaEstrutura(g_cargaTrib1705);
                              AplicaEstrutura(uR"(PARANF: CALCTRIBUTOAPROX VARCHAR1 default "S",
                                    FONTETRIBUTOAPROX VARCHAR7 default "IBPT";
                                  PARATLM: QUANTIDADEMAXIMARPSPORLOTE INTEIRO default "0")"_s);
                          });
}

void TAtualizaBaseDados::pAtualizaScript1707CelulaCorrecoes(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 17.07 Celula de Correções"_s,
                          TFormaPassos1705::Relatorio, [&] {
                              AplicaEstrutura(uR"(PRODUTODETALHE: CODIGONBS VARCHAR20;
                                  PARAPDV: MOSTRARPRODBLOQUEADO VARCHAR1 default "N";
                                  DOCUREC: GEROUREMESSA VARCHAR1 default "N";
                                  domain VARCHAR16 as VARCHAR(16);
                                  PARAFAT: CONVENIO VARCHAR16;
                                  MEDFISICA: ALTURA VARCHAR10;
                                  PARAFAT: RECEITACALCULAADICIONAL VARCHAR1 default "N";
                                  key PK_RELACIONAREFANT on RELACIONAREFANT
                                    (REFERENCIAATUAL, REFERENCIAANTIGA))"_s);
                          });
}

void TAtualizaBaseDados::pAtualizaScript1708NotaFiscal(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 17.08 Celula de Nota"_s,
                          TFormaPassos1705::Relatorio, [&] {
                              AplicaEstrutura(uR"(CLIENTE: PLACA VARCHAR20, KM VARCHAR20;
                                  FILIAIS: SERIESINTEGRA VARCHAR3 default " ";
                                  COMPLNFE: SERIEARQUIVOELETRONICO VARCHAR3 default " ")"_s);
                          });
}

void TAtualizaBaseDados::pAtualizaScript1710CelulaCorrecoes(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"Script 17.10 Célula de Correções"_s, TFormaPassos1705::Relatorio, [&] {
            // The key gains the invoice number, and the engine widens no column of a key: it is
            // dropped when it lacks the number or the number is still narrow.
            if (!ComparaChavePrimaria(u"PK_SUBDIV"_s, u"CODSUBDIV, NUMERONF, CODEMPRESA"_s)
                || (VerificaExistencia(QString(), u"SUBDIV_C"_s, 1)
                    && TamanhoDeclarado(u"SUBDIV_C"_s, u"NUMERONF"_s) < 9))
                AplicaEstrutura(u"drop PK_SUBDIV of SUBDIV_C"_s);
            AplicaEstrutura(uR"(SUBDIV_C: NUMERONF VARCHAR9;
                                  key PK_SUBDIV on SUBDIV_C (CODSUBDIV, NUMERONF, CODEMPRESA);
                                  PEDIDOC: CODPEDIDODEVOLUCAO VARCHAR9)"_s);
        });
}

void TAtualizaBaseDados::PAtualiza_Conteudo_ClasFisc(const QString &pTabela)
{
    try {
        ExecutaSQL(u"UPDATE "_s + identificadorSql(pTabela)
                       + u" SET CODCLASFIS = TRIM('0' || CODCLASFIS) WHERE CODCLASFIS IS NOT NULL "
                         u"AND CODCLASFIS <> '' AND CHAR_LENGTH(CODCLASFIS) < 4"_s,
                   u"Erro ao atualizar a tabela: "_s + pTabela, true);
    } catch (const std::exception &e) {
        RegistraErro(u"PAtualiza_Conteudo_ClasFisc"_s,
                     u"Erro ao atualizar o conteúdo dos campos de classificação fiscal: "_s
                         + mensagemDe(e));
    }
}

void TAtualizaBaseDados::pAtualizaScript1711CelulaCorrecoes(const QString &pScript, bool pGravar)
{
    struct TTabelaClasFisc
    {
        const char16_t *tabela;
        const char16_t *chave; ///< the key on the code, rebuilt around the change
    };
    static const TTabelaClasFisc tabelas[] = {
        {u"CLASFISC", u"PK_CLASFISC"},
        {u"PISCOFINSDIFERENCIADO", u"PK_PISCOFINSDIFER"},
        {u"MATERIAIS", nullptr},
        {u"PRODUTO", nullptr},
        {u"TRIBUTACAOICMSEMPRESA", nullptr},
        {u"PRODTMP", nullptr},
    };
    ExecutaPassoHistorico(
        pScript, pGravar, u"Script 17.11 Célula de Correções"_s, TFormaPassos1705::Relatorio, [&] {
            AplicaEstrutura(uR"(PARAMSPED: SPEDDETALHAMENTODEGRADE VARCHAR1 default "S")"_s);
            for (const TTabelaClasFisc &t : tabelas) {
                const QString tabela = QString::fromUtf16(t.tabela);
                // A database without the table does not get one here.
                if (!VerificaExistencia(QString(), tabela, 1))
                    continue;
                PAtivaTriggers(tabela, false);
                try {
                    const bool muda = RetornaTipoCampo(tabela, u"CODCLASFIS"_s) != u"VARCHAR4"_s;
                    if (t.chave && muda)
                        AplicaEstrutura(u"drop "_s + QString::fromUtf16(t.chave) + u" of "_s
                                        + tabela);
                    AplicaEstrutura(tabela + u": CODCLASFIS VARCHAR4"_s);
                    PAtualiza_Conteudo_ClasFisc(tabela);
                    if (t.chave)
                        AplicaEstrutura(u"key "_s + QString::fromUtf16(t.chave) + u" on "_s + tabela
                                        + u" (CODCLASFIS)"_s);
                } catch (...) {
                    // The table's triggers must not stay off after a failure.
                    PAtivaTriggers(tabela, true);
                    throw;
                }
                PAtivaTriggers(tabela, true);
            }
            // The stock card's row procedure names the movement types; one whose tables the
            // database lacks waits for them.
            PCriaProcedureTipoMov();
            if (TProceduresBanco::ObjetosQueFaltam(*this, u"PKARDEX_PREENCHIMENTO"_s).isEmpty())
                AtualizaPKardex_Preencimento();
            AplicaEstrutura(uR"(PARANF: PERMITEDEVOLPDV VARCHAR1 default "N";
                PARANFSE: PERMITEALTERARISS VARCHAR1 default "N";
                PARAFAT: BLOQPRLIQUIDOABAIXOPRVISTA VARCHAR1 default "N")"_s);
        });
}

void TAtualizaBaseDados::pAtualizaScript1712(const QString &pScript, bool pGravar)
{
    struct TColunaContato
    {
        const char16_t *campo;
        const char16_t *descricao;
        int tamanho;
    };
    static const TColunaContato contatos[] = {
        {u"Contato", u"CLIENTE CONTATO", 15},
        {u"Departamento", u"DEPTO. CONTATO", 15},
        {u"Telefone", u"TEL. CONTATO", 15},
        {u"Email", u"E-MAIL CONTATO ", 30},
        {u"Fax", u"FAX CONTATO", 15},
        {u"EnviarEmailNfe", u"ENVIAR EMAIL NFE CONTATO", 1},
        {u"CodClienteContatos", u"CÓD. CONTATO", 8},
        {u"EnviarEmailOrcamento", u"ENVIAR EMAIL ORÇ CONTATO", 1},
        {u"EnviarEmailPdv", u"ENVIAR EMAIL PDV CONTATO", 1},
    };
    ExecutaPassoHistorico(pScript, pGravar, u"Script 17.12"_s, TFormaPassos1705::Relatorio, [&] {
        AplicaEstrutura(uR"(PEDIDOI: CODPEDIDOANT VARCHAR8;
            TRANSPT: OBSERVACAO BLOB50;
            OS_PROPRIEDADE: CONTROLARETIRADAEQUIPAMENTO VARCHAR1 default "0";
            PARAPDV: VALIDAVDAAVISTAFINALPDV VARCHAR1 default "N")"_s);
        // The national environment's event reception.
        PAlterarWebServiceVersao(
            u"AN"_s, u"8"_s, u"1"_s,
            u"https://www.nfe.fazenda.gov.br/RecepcaoEvento/RecepcaoEvento.asmx"_s, u"2.00"_s);
        PAlterarWebServiceVersao(
            u"AN"_s, u"8"_s, u"2"_s,
            u"https://hom.nfe.fazenda.gov.br/RecepcaoEvento/RecepcaoEvento.asmx"_s, u"2.00"_s);
        AplicaEstrutura(uR"(new table OS_OSRETIRADA (IDOS_OSCABECALHO INTEIRO, USUARIO VARCHAR10,
                RETIRADOPOR VARCHAR40, DT_RETIRADA DATA, HORA CHAR5, NOMEANEXO VARCHAR40,
                ANEXO BLOB50);
            key PK_OS_OSRETIRADA on OS_OSRETIRADA (IDOS_OSCABECALHO);
            PARAPDV: PERMITEALTERAROBS VARCHAR1 default "S";
            PARACONFCEGA: MOSTRADIVERGENCIAOC VARCHAR1 default "N";
            PARAFAT: NAOPERMITELOTEVALDIFERENTE VARCHAR1 default "N")"_s);
        for (const TColunaContato &c : contatos)
            AtualizaVarCoRel(u"CLIENTECONTATOS"_s, QString::fromUtf16(c.campo), u"FFILTROCL"_s,
                             QString::fromUtf16(c.descricao), c.tamanho, QString(), false,
                             QString(), false);
        AplicaEstrutura(uR"(COMPPROD: PRECOINVETARIOSINTEGRA NUMERICO default "0";
            PARAMSPED: CODAJUSTECRED VARCHAR10, CODAJUSTEDEBT VARCHAR10, REGISTROAJUSTE VARCHAR4;
            NFENTRI: ALIQICMSSN NUMERICO default "0", VALORICMSSN NUMERICO default "0";
            LISTASERVICOSNFSE: ALIQUOTAISS NUMERICO;
            PRODUTO: PERCIVASUBSTRIBSAIDA NUMERICO, PERCIVASUBSTRIBSAIDA1 NUMERICO,
                PERCIVASUBSTRIBSAIDA2 NUMERICO, PERCIVASUBSTRIBSAIDA3 NUMERICO,
                PERCIVASUBSTRIBSAIDA4 NUMERICO;
            NFSAIDI: PERCIVASUBSTRIBSAIDA NUMERICO;
            PARAFAT: AGRUPARBOLETOS VARCHAR1 default "N")"_s);
    });
}

// --- 19.01 to 19.09 ---

namespace {
/// CARGATRIB per branch: made anew when the approximate taxes come from the IBPT table and it
/// was not reloaded yet (the import fills it again), else extended.
void atualizaCargaTrib1901(TAtualizaBaseDados &a)
{
    TQueryBdeDbExpress qry(a.vConexao);
    qry.SQL(
        u"SELECT FIRST 1 CALCTRIBUTOAPROX, FONTETRIBUTOAPROX, ATUALIZOUCARGATRIB FROM PARANF"_s);
    qry.Open();
    const bool recria = !qry.IsEmpty() && qry.Fields(0).AsString().trimmed() == u"S"_s
                        && qry.Fields(1).AsString().trimmed().toUpper() == u"IBPT"_s
                        && qry.Fields(2).AsString().trimmed() != u"S"_s;
    qry.Close();
    if (recria) {
        a.ExecutaSQL(u"DROP TABLE CARGATRIB"_s, u"Erro ao recriar tabela CargaTrib [DROP]"_s,
                     false);
        a.ExecutaSQL(u"CREATE TABLE CARGATRIB (CODIGO INTEIRO NOT NULL, EX INTEIRO NOT NULL, "
                     u"TABELA VARCHAR1 NOT NULL, DESCRICAO VARCHAR500, ALIQNAC NUMERICO DEFAULT 0, "
                     u"ALIQIMP NUMERICO DEFAULT 0, VERSAO VARCHAR10, VERSION DATA, "
                     u"ESTADUAL NUMERICO DEFAULT 0, MUNICIPAL NUMERICO DEFAULT 0, "
                     u"VIGENCIAINICIO DATA, VIGENCIAFIM DATA, CHAVE VARCHAR10, "
                     u"CODEMPRESA VARCHAR2 NOT NULL)"_s,
                     u"Erro ao recriar tabela CargaTrib [CREATE]"_s, false);
    } else {
        // CODEMPRESA gets its flag only after the rows got the branch: the engine refuses the
        // flag while NULLs are present.
        a.AplicaEstrutura(uR"(CARGATRIB: ESTADUAL NUMERICO default "0",
                MUNICIPAL NUMERICO default "0", VIGENCIAINICIO DATA, VIGENCIAFIM DATA,
                CHAVE VARCHAR10, EX INTEIRO default "0" not null,
                TABELA VARCHAR1 default "0" not null, CODEMPRESA VARCHAR2)"_s);
        const QString filial = filialLogada();
        if (!filial.isEmpty())
            a.ExecutaSQL(u"UPDATE CARGATRIB SET CODEMPRESA = :FILIAL WHERE CODEMPRESA IS NULL "
                         u"OR CODEMPRESA = ''"_s,
                         u"Erro ao atualizar Codempresa da tabela CARGATRIB!"_s, true,
                         TCondicao().Valor(u"FILIAL"_s, filial));
        a.AplicaEstrutura(u"CARGATRIB: CODEMPRESA VARCHAR2 not null"_s);
    }
    a.AplicaEstrutura(u"key PK_CARGATRIB on CARGATRIB (CODEMPRESA, CODIGO, TABELA, EX)"_s);
    if (!recria)
        a.AplicaEstrutura(u"CARGATRIB: VERSAO VARCHAR10"_s);
}
} // namespace

void TAtualizaBaseDados::PMarcaRecargaIBPT(const QString &pLimite)
{
    ExecutaSQL(u"UPDATE PARANF SET ATUALIZOUCARGATRIB = 'N' WHERE "
               u"(SELECT MAX(VIGENCIAFIM) FROM CARGATRIB) < :LIMITE"_s,
               u"Erro ao alterar parametro AtualizouCargaTrib."_s, true,
               TCondicao().Valor(u"LIMITE"_s, QDate::fromString(pLimite, u"dd.MM.yyyy"_s)));
}

void TAtualizaBaseDados::pAtualizaScript1901(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 19.01"_s, TFormaPassos1705::Relatorio, [&] {
        AplicaEstrutura(uR"(PRODUTODETALHE: PERCBASEREDST NUMERICO, PERCBASEREDST1 NUMERICO,
                PERCBASEREDST2 NUMERICO, PERCBASEREDST3 NUMERICO, PERCBASEREDST4 NUMERICO;
            CST: NAOGERACREDITOICMS VARCHAR1 default "N")"_s);
        ExecutaSQL(u"UPDATE CST SET NAOGERACREDITOICMS = 'S' WHERE TRIM(CODTRIBUT) LIKE '%10' "
                   u"OR TRIM(CODTRIBUT) LIKE '%60' OR TRIM(CODTRIBUT) LIKE '%70'"_s,
                   u"Script 19.01: CST que não gera crédito de ICMS"_s, true);
        AplicaEstrutura(uR"(NFENTRI: NAOGERACREDITOICMS VARCHAR1 default "N";
            new table CATEGORIASPRODUTOECOM (CODPROD CHAR6, CODCATEGORIA CHAR4);
            key PK_CATEGORIASPRODUTOECOM on CATEGORIASPRODUTOECOM (CODPROD, CODCATEGORIA))"_s);
        ExecutaSQL(u"INSERT INTO CATEGORIASPRODUTOECOM (CODPROD, CODCATEGORIA) SELECT DISTINCT "
                   u"D.CODPROD, D.CODCATEGORIA FROM DADOSADICECOM D WHERE D.CODCATEGORIA IS NOT "
                   u"NULL AND D.CODCATEGORIA <> '' AND NOT EXISTS (SELECT 1 FROM "
                   u"CATEGORIASPRODUTOECOM C WHERE C.CODPROD = D.CODPROD AND C.CODCATEGORIA = "
                   u"D.CODCATEGORIA)"_s,
                   u"Erro ao atualizar as categorias do E-Commerce."_s, true);
        AplicaEstrutura(uR"(PARACAD: PRECOECOMMERCE INTEIRO; PARAECOM: CODTVENDA VARCHAR4)"_s);
        ExecutaSQL(u"UPDATE CDOPERC SET FRETEINCIDEICMS = 'S' WHERE TPOPERACAO = '9'"_s,
                   u"Script 19.01: Frete incide ICMS"_s, true);
        // The missing delivery time marks the rows to treat, so the driver is copied first.
        ExecutaSQL(u"UPDATE CONTROLEENTREGA C SET C.CODMOTORISTA = (SELECT FIRST 1 R.CODMOTORISTA "
                   u"FROM CONTROLEENTREGAROTA R WHERE R.CODCONTENTREGA = C.CODCONTENTREGA AND "
                   u"R.CODEMPRESA = C.CODEMPRESA AND R.CODROTA = C.CODROTA) WHERE C.HORAENTREGA "
                   u"IS NULL"_s,
                   u"Atualiza código do motorista."_s, true);
        ExecutaSQL(u"UPDATE CONTROLEENTREGA SET HORAENTREGA = '00:00' WHERE HORAENTREGA IS NULL"_s,
                   u"Atualiza hora da entrega."_s, true);
        AplicaEstrutura(uR"(PARANF: ATUALIZOUCARGATRIB VARCHAR1 default "N")"_s);
        atualizaCargaTrib1901(*this);
        AplicaEstrutura(uR"(NFSAIDC: VLRAPROXTRIBFEDERAL NUMERICO, VLRAPROXTRIBESTADUAL NUMERICO,
                VLRAPROXTRIBMUNICIPAL NUMERICO, CHAVEIBPT VARCHAR10;
            PARAFAT: VALIDAEMPRESAIMPORTAOC VARCHAR1 default "S")"_s);
        ExecutaSQL(u"UPDATE PARAFAT SET VALIDAEMPRESAIMPORTAOC = 'S'"_s,
                   u"Script 19.01: Valida empresa ao importar OC"_s, true);
        AplicaEstrutura(uR"(CONTROLEENTREGAROTA: HORAENTREGA VARCHAR5;
            DOCUREC: ACRESCIMOBOLETO NUMERICO, ACRESCIMOREMESSA NUMERICO)"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScript1903(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 19.03"_s, TFormaPassos1705::Relatorio, [&] {
        AplicaEstrutura(uR"(PARANFE: IMPRIMEVENCIMENTOSDANFE VARCHAR1 default "3")"_s);
        // number-parcelTEF becomes numberTEF-parcel for the card administrators.
        ExecutaSQL(
            u"UPDATE DOCUREC D SET D.CODDOCTO = REPLACE(REPLACE(TRIM(D.CODDOCTO), 'TEF', ''), "
            u"'-', 'TEF-') WHERE TRIM(D.CODDOCTO) LIKE '%TEF' AND EXISTS (SELECT 1 FROM "
            u"CARTCON C WHERE C.CODCLIENTE = D.CODCLIENTE)"_s,
            u"Correção da sigla TEF no código do documento"_s, true);
        ExecutaSQL(u"UPDATE DOCUREC SET DOCTOAUTORIZACAO = '' WHERE DOCTOAUTORIZACAO = '000000'"_s,
                   u"Script 19.03: Documento de autorização"_s, true);
        PassaWebServicesNFePara310();
        AplicaEstrutura(
            uR"(new table CONFCTEIMPORTACAO (CODIGO INTEIRO not null, CODEMPRESA VARCHAR2 not null,
                VERSAOLAYOUT VARCHAR10 not null, DIRETORIOXSD VARCHAR250 not null);
            key PK_CONFCTEIMPORTACAO on CONFCTEIMPORTACAO (CODIGO);
            unique UNQ_EMPRESA_VERSAOLAYOUT_CTE on CONFCTEIMPORTACAO (CODEMPRESA, VERSAOLAYOUT);
            new table CONFCTEIMPORTACAOXSD (CODIGO INTEIRO not null,
                CODIGOCONFCTEIMPORTACAO INTEIRO not null, ORDEM INTEIRO not null,
                NOMEXSD VARCHAR100 not null);
            key PK_CONFCTEIMPORTACAOXDS on CONFCTEIMPORTACAOXSD (CODIGO);
            PARACTE: PORTALFISCAL VARCHAR50)"_s);
        // The namespace of the CT-e standard; rows already there get it before the flag.
        const QString portal = u"http://www.portalfiscal.inf.br/cte"_s;
        ExecutaSQL(u"UPDATE PARACTE SET PORTALFISCAL = :PORTAL WHERE PORTALFISCAL IS NULL"_s,
                   u"Script 19.03: Portal fiscal do CT-e"_s, true,
                   TCondicao().Valor(u"PORTAL"_s, portal));
        AplicaEstrutura(u"PARACTE: PORTALFISCAL VARCHAR50 not null"_s);
        ExecutaSQL(u"INSERT INTO PARACTE (PORTALFISCAL) SELECT CAST(:PORTAL AS VARCHAR(50)) "
                   u"FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARACTE)"_s,
                   u"Script 19.03: Portal fiscal do CT-e"_s, true,
                   TCondicao().Valor(u"PORTAL"_s, portal));
        AplicaEstrutura(uR"(NFENTRCMAT: TIPODOCTE INTEIRO, REDUCAOBASEICMS NUMERICO,
                VALORCREDITOICMS NUMERICO, ALIQICMSST NUMERICO;
            new table CHAVENFEVINCULADACTE_NFENTRCMAT (CODIGO INTEIRO not null,
                CODEMPRESA VARCHAR2 not null, CODFORNEC VARCHAR6 not null,
                NUMERONF VARCHAR10 not null, CHAVEACESSO VARCHAR50 not null,
                MODELOCHAVE VARCHAR2 not null);
            key PK_CHAVENFEVINCULADACTE on CHAVENFEVINCULADACTE_NFENTRCMAT (CODIGO);
            PARAMAT: TIPODOCPADRAO VARCHAR2;
            CDOPERC: DEVOLUCAOSIMBOLICA VARCHAR1 default "N";
            PARACTB: EXPORTAALTERDATA VARCHAR1 default "N";
            PARAFAT: UTILIZAPCOVDALOTE VARCHAR1 default "N")"_s);
    });
}

void TAtualizaBaseDados::PassaWebServicesNFePara310()
{
    ExecutaSQL(u"DELETE FROM PARANFEWS WHERE VERSAOXML = '1.10'"_s,
               u"Erro ao excluir webservices da versão 1.10 da NF-e"_s, false);
    // A row of an older version whose service already has its 3.10 (or 1.00) row is superseded:
    // moving it would give the key two equal rows.
    const QString alvo = u"CASE WHEN P.TIPOWS = 'D' THEN '1.00' ELSE '3.10' END"_s;
    ExecutaSQL(u"DELETE FROM PARANFEWS P WHERE P.VERSAOXML <> "_s + alvo
                   + u" AND EXISTS (SELECT 1 FROM PARANFEWS N WHERE N.UFWS = P.UFWS AND "
                     u"N.TIPOWS = P.TIPOWS AND N.TIPOAMB = P.TIPOAMB AND N.VERSAOXML = "_s
                   + alvo + u")"_s,
               u"Erro ao atualizar a versão dos webservices da NF-e"_s, true);
    ExecutaSQL(u"UPDATE PARANFEWS SET VERSAOXML = '3.10' WHERE VERSAOXML <> '3.10' AND "
               u"TIPOWS <> 'D'"_s,
               u"Erro ao atualizar a versão dos webservices da NF-e"_s, true);
    ExecutaSQL(u"UPDATE PARANFEWS SET VERSAOXML = '1.00' WHERE TIPOWS = 'D'"_s,
               u"Erro ao atualizar a versão dos webservices de download da NF-e"_s, true);
}

void TAtualizaBaseDados::pAtualizaScriptEcf1904(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"Script ECF 19.04"_s, TFormaPassos1705::Relatorio, [&] {
            AplicaEstrutura(uR"(CST: VERSION DATA, IDCSTJAVA INTEIRO;
            new table DESCONTINUIDADE_ENCERRANTE (CODDESCONTINUIDADE INTEIRO not null,
                CODBOMBA VARCHAR2, CODBICO VARCHAR2, DATA DATA, HORA VARCHAR5,
                ENCERRANTEINICIAL NUMERICO, ENCERRANTEFINAL NUMERICO, VARIACAO NUMERICO,
                MOTIVO BLOB50, JUSTIFICATIVA BLOB50, MEDIDAS BLOB50, CODSUBSTITUICAO INTEIRO,
                CODEMPRESA CHAR2, SEQUENCIA INTEIRO);
            key PK_DESCONTINUIDADE_ENCERRANTE on DESCONTINUIDADE_ENCERRANTE (CODDESCONTINUIDADE);
            BOMBAS: DATAHORAFALHA DATA, IMPRIMIRALERTA VARCHAR1)"_s);
            // Only the column's default: the rows keep what they hold.
            if (VerificaExistencia(u"IMPRIMIRALERTA"_s, u"BOMBAS"_s, 2))
                ExecutaSQL(u"ALTER TABLE BOMBAS ALTER IMPRIMIRALERTA SET DEFAULT 'S'"_s,
                           u"Script ECF 19.04: Padrão de BOMBAS.IMPRIMIRALERTA"_s, false);
            AplicaEstrutura(uR"(MVABAST: REMANESCENTE VARCHAR1 default "N",
                VERIFICADO VARCHAR1 default "N", DIVERGENCIA_ENCERRANTE VARCHAR1 default "N";
            CARTCON: CARTAOPOS VARCHAR1 default "N")"_s);
            ExecutaSQL(u"UPDATE CARTCON SET CARTAOPOS = 'S' WHERE TIPO <> '1'"_s,
                       u"Script ECF 19.04: Cartão POS"_s, true);
            AplicaEstrutura(uR"(PARAMECF: TROCANOMECONVCARTAO VARCHAR1 default "N";
            NFSAIDC: VLRAPROXTRIBFEDERAL NUMERICO, VLRAPROXTRIBESTADUAL NUMERICO,
                VLRAPROXTRIBMUNICIPAL NUMERICO, CHAVEIBPT VARCHAR10;
            ENCERRA: OBSERVACAO VARCHAR128;
            ENCEFAT: OBSERVACAO VARCHAR128;
            domain VARCHAR32 as VARCHAR(32);
            new table ESPELHOMVABAST (DATA DATA not null, HORA CHAR8 not null,
                CODBICO CHAR5 not null, MD5 VARCHAR32);
            key PK_ESPELHOMVABAST on ESPELHOMVABAST (DATA, HORA, CODBICO);
            new table ESPELHO_SUBST_PLACA_ELETRONICA (CODSUBSTITUICAO INTEIRO not null,
                MD5 VARCHAR32);
            key PK_ESPELHO_SUBST_PLACA on ESPELHO_SUBST_PLACA_ELETRONICA (CODSUBSTITUICAO);
            PARAMECF: UTILIZAPAFECF VARCHAR1 default "N";
            PEDIDOC: DATACUPOM DATA;
            BOMBAS: MOTIVOBLOQUEIO VARCHAR500;
            PARANFCE: MENSAGEMINTERESSECONTRIBUINTE BLOB50;
            NFSAIDC: ENTREGADOMICILIO VARCHAR1 default "N")"_s);
        });
}

namespace {
struct TCarteiraPassos1705
{
    const char16_t *banco;
    const char16_t *modelos; ///< the layout models, as a SQL list
    const char16_t *contexto;
    const char16_t *codigos; ///< the old codes in the order of the new ones, 0 onwards
};

const TCarteiraPassos1705 g_carteirasPassos1705[] = {
    {u"0756", u"'14'", u"Atualizando tipo de carteira banco Sicoob 400", u"01 02 03"},
    {u"0756", u"'16'", u"Atualizando tipo de carteira banco Sicoob 240", u"1 3"},
    {u"0001", u"'1', '6'", u"Atualizando tipo de carteira Banco Brasil", u"1 2 3 4 7"},
    {u"0033", u"'12', '13'", u"Atualizando tipo de carteira Banco Santander", u"1 3 4 5 6"},
    {u"0021", u"'17', '18'", u"Atualizando tipo de carteira Banco Banestes", u"1 3 4 5 6 7"},
    {u"0389", u"'21', '22'", u"Atualizando tipo de carteira Banco Mercantil", u"1 2 3 5 6 8"},
    {u"0004", u"'23'", u"Atualizando tipo de carteira Banco do Nordeste",
     u"1 2 3 4 5 6 7 8 9 A B C D E F G H I J K"},
    {u"0399", u"'19', '20'", u"Atualizando tipo de carteira Banco HSBC", u"01 08 09 98"},
    {u"0104", u"'8'", u"Atualizando tipo de carteira Banco CEF", u"1 2 3 4"},
};
} // namespace

void TAtualizaBaseDados::pAtualizaScript1903TipoCarteira(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"Script 19.03 - TIPO CARTEIRA"_s, TFormaPassos1705::Relatorio, [&] {
            // Codes already of the integer form are the new ones: recoding them again would lose
            // them.
            const QString tipo = RetornaTipoCampo(u"PARAMREM"_s, u"TIPOCARTEIRA"_s);
            if (tipo.isEmpty() || tipo == u"INTEIRO"_s)
                return;
            AplicaEstrutura(u"PARAMREM: TEMP VARCHAR2"_s);
            ExecutaSQL(u"UPDATE PARAMREM SET TEMP = TIPOCARTEIRA"_s, u"Atualizando campo TEMP"_s,
                       true);
            // The engine cannot turn a text column into an integer one: it is made anew, its codes
            // kept in TEMP.
            ExcluiCampo(u"PARAMREM"_s, u"TIPOCARTEIRA"_s);
            AplicaEstrutura(u"PARAMREM: TIPOCARTEIRA INTEIRO"_s);
            for (const TCarteiraPassos1705 &c : g_carteirasPassos1705) {
                QString caso = u"CASE TRIM(TEMP)"_s;
                const QStringList codigos = QString::fromUtf16(c.codigos).split(u' ');
                for (int novo = 0; novo < codigos.size(); ++novo)
                    caso += u" WHEN '"_s + codigos[novo] + u"' THEN "_s + QString::number(novo);
                ExecutaSQL(u"UPDATE PARAMREM SET TIPOCARTEIRA = "_s + caso
                               + u" END WHERE CODBANCO = :BANCO AND MODELO IN ("_s
                               + QString::fromUtf16(c.modelos) + u")"_s,
                           QString::fromUtf16(c.contexto), true,
                           TCondicao().Valor(u"BANCO"_s, QString::fromUtf16(c.banco)));
            }
            ExecutaSQL(u"UPDATE PARAMREM SET TIPOCARTEIRA = -1 WHERE TIPOCARTEIRA IS NULL"_s,
                       u"Atualizando campo TIPOCARTEIRA para bancos que não habilitam carteira"_s,
                       true);
            ExcluiCampo(u"PARAMREM"_s, u"TEMP"_s);
        });
}

void TAtualizaBaseDados::pAtualizaScript1904(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 19.04"_s, TFormaPassos1705::Relatorio, [&] {
        AplicaEstrutura(uR"(CDOPERC: DEVOLUCAOVARIOSPEDIDOS VARCHAR1;
            domain BLOB80 as BLOB SUB_TYPE 1 SEGMENT SIZE 80;
            PARAMREM: CODFLASH VARCHAR3;
            new table COBRANCACBR454 (CODEMPRESA VARCHAR2, MENSAGEM01 BLOB80, MENSAGEM02 BLOB80);
            new table COBRANCAITAUMENSAGEM (CODEMPRESA VARCHAR2, MENSAGEM01 BLOB80,
                MENSAGEM02 BLOB80);
            new table COBRANCABRADESCOREG2 (CODEMPRESA VARCHAR2, MENSAGEM01 BLOB80);
            new table LIQRECEBERCONV (CODEMPRESA VARCHAR2, ORDEMLIQRECEBER INTEIRO,
                CONVENIO VARCHAR4, MATRICULA VARCHAR20, CONVENIADO VARCHAR50, VALOR NUMERICO,
                CODAUTORIZACAO VARCHAR10, DOCTODAUTORIZACAO VARCHAR10);
            key PK_LIQRECEBERCONV on LIQRECEBERCONV (CODEMPRESA, ORDEMLIQRECEBER, CONVENIO);
            CARTCON: CARTAOPOS VARCHAR1;
            LOTENFSE: CODIGOVERIFICACAO VARCHAR25;
            FILIAIS: SEQUENCIALCRC VARCHAR30, DATAVALIDADECRC DATA;
            TRANSPT: NUMERO VARCHAR10;
            new table VERSOESCAB (CAMINHOLOCALBACKUP VARCHAR250, CAMINHOVERSOES VARCHAR250,
                FAZERBACKUP VARCHAR1, NUMEROBACKUP INTEIRO, ATUALIZARBASE VARCHAR1,
                CAMINHOBANCOSERVIDORVERSAO VARCHAR250, USUARIOBANCOSERVIDORVERSAO VARCHAR250,
                SENHABANCOSERVIDORVERSAO VARCHAR250, NOMESERVIDOR VARCHAR250, USAPROXY VARCHAR1,
                DT_AGENDAMENTO DATA, HR_AGENDAMENTO VARCHAR5,
                USAATUALIZADORONLINE VARCHAR1 default "N");
            new table VERSOESITEM (VERSAOAATUALIZAR VARCHAR250);
            VERSOESCAB: CODSISTEMA VARCHAR4, CODCLIENTE VARCHAR8;
            LOTES: ID INTEIRO;
            LOTEMOVBAIXA: ID_LOTE INTEIRO)"_s);
        geradorAposMaior(*this, u"GEN_LOTES_ID"_s, u"LOTES"_s, u"ID"_s);
        ExecutaSQL(u"UPDATE LOTES SET ID = GEN_ID(GEN_LOTES_ID, 1) WHERE ID IS NULL"_s,
                   u"Atualizando identificador de lote"_s, true);
        fbAtualizaTrigger(u"LOTES"_s, u"LOTES_ID"_s, 0,
                          u"BEGIN\r  NEW.ID = GEN_ID(GEN_LOTES_ID, 1);\rEND"_s);
        AplicaEstrutura(uR"(NFENTRC: DEDUZIRICMS VARCHAR1 default "N";
            NFSAIDC: SINCRONIZADO VARCHAR1 default "N", ERRO_SINC_JAVA BLOB50, CODDAV VARCHAR8;
            COMPLNFCE: QRCODE BLOB50;
            CARGATRIB: IDCARGATRIBJAVA INTEIRO;
            LOTES: PRECOVENDA NUMERICO;
            index PEDIDOC_IDX_DATA_FILIAL on PEDIDOC (DATAPEDIDO, CODEMPRESA))"_s);
        if (TamanhoDeclarado(u"DOCUREC"_s, u"DOCTOAUTORIZACAO"_s) == 10)
            ExecutaSQL(u"ALTER TABLE DOCUREC ALTER DOCTOAUTORIZACAO TYPE VARCHAR(12)"_s,
                       u"Erro ao alterar o tamanho do campo DOCTOAUTORIZACAO da tabela DOCUREC. "_s,
                       false);
        AplicaEstrutura(uR"(NFSAIDC: LANCAMENTOSAIDA VARCHAR1 default "N";
            PARANF: DATAALERTAIBPT DATA default "31.12.1889";
            NFENTRI: FRETE NUMERICO)"_s);
        PMarcaRecargaIBPT(u"01.07.2015"_s);
    });
}

int TAtualizaBaseDados::TamanhoDeclarado(const QString &pTabela, const QString &pCampo)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT F.RDB$FIELD_LENGTH AS TAMANHO FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS "
                u"F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = :TABELA "
                u"AND R.RDB$FIELD_NAME = :CAMPO"_s);
        qry.ParamByName(u"TABELA"_s).AsString(pTabela.toUpper());
        qry.ParamByName(u"CAMPO"_s).AsString(pCampo.toUpper());
        qry.Open();
        return qry.IsEmpty() ? 0 : qry.FieldByName(u"TAMANHO"_s).AsInteger();
    } catch (const std::exception &e) {
        RegistraErro(u"Erro ao consultar o tamanho do campo: "_s + pCampo + u" da tabela: "_s
                         + pTabela,
                     u"Exceção: "_s + mensagemDe(e));
        return 0;
    }
}

void TAtualizaBaseDados::pAtualizaScript1905(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 19.05"_s, TFormaPassos1705::Relatorio, [&] {
        AplicaEstrutura(uR"(PARANFSE: GERARCREDITOISS VARCHAR1 default "N",
                ALIQCREDITOISSPF NUMERICO default "30", ALIQCREDITOISSPJ NUMERICO default "5",
                ALIQCREDITOISSSN NUMERICO default "10", ALIQCREDITOISSCE NUMERICO default "10",
                ALIQCREDITOISSMEEPP NUMERICO default "3";
            NFSAIDC: ALIQUOTAPISRETIDO NUMERICO default "0",
                ALIQUOTACOFINSRETIDO NUMERICO default "0", ALIQUOTACSLL NUMERICO default "0",
                VALORPISRETIDO NUMERICO default "0", VALORCOFINSRETIDO NUMERICO default "0",
                VALORCSLL NUMERICO default "0", VALORBASEPISCOFINSRETIDO NUMERICO default "0",
                VALORBASECSLL NUMERICO default "0", VALORBASEINSSRETIDO NUMERICO default "0",
                ALIQUOTACREDITOISS NUMERICO default "0", VALORCREDITOISS NUMERICO default "0";
            NFSAIDI: PERCBASEREDST NUMERICO;
            DADOSADICECOM: DESCRICAOBREVE BLOB50;
            PARAECOM: DIRETORIOIMAGENS VARCHAR250 default " ")"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptEcf1906(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"Script ECF 19.06"_s, TFormaPassos1705::Relatorio, [&] {
            AplicaEstrutura(uR"(new table ECF_REGISTROD3 (CODEMPRESA CHAR2 not null,
                NUMDAV VARCHAR14 not null, NUMITEM INTEIRO not null, DT_INCLUSAO DATA,
                CODPROD VARCHAR6, DESCRICAO VARCHAR50, QUANTIDADE NUMERICO, UNIDADE VARCHAR3,
                VLRUNIT NUMERICO, VLRDESC NUMERICO, VLRACRESC NUMERICO, TOTALLIQUIDO NUMERICO,
                SITTRIBUT VARCHAR1, ALIQUOTA NUMERICO, CANCELADO VARCHAR1,
                CASASDECIMAISQTDE INTEIRO, CASASDECIMAISVALOR INTEIRO);
            key PK_ECF_REGISTROD3 on ECF_REGISTROD3 (CODEMPRESA, NUMDAV, NUMITEM);
            new table ECF_REGISTROD4 (ID INTEIRO not null, CODEMPRESA VARCHAR2, NUMDAV VARCHAR14,
                NUMITEM INTEIRO, DT_ALTERACAO DATA, HORA_ALTERACAO VARCHAR8, CODPROD VARCHAR6,
                DESCRICAO VARCHAR50, QUANTIDADE NUMERICO, UNIDADE VARCHAR3, VLRUNIT NUMERICO,
                VLRDESC NUMERICO, VLRACRESC NUMERICO, TOTALLIQUIDO NUMERICO, SITTRIBUT VARCHAR1,
                ALIQUOTA NUMERICO, CANCELADO VARCHAR1, CASASDECIMAISQTDE INTEIRO,
                CASASDECIMAISVALOR INTEIRO, TIPOALTERACAO VARCHAR1);
            key PK_ECF_REGISTROD4 on ECF_REGISTROD4 (ID))"_s);
            geradorAposMaior(*this, u"G_REGISTROD4"_s, u"ECF_REGISTROD4"_s, u"ID"_s);
            fbAtualizaTrigger(u"ECF_REGISTROD4"_s, u"ECF_REGISTROD4_BI0"_s, 0,
                              u"BEGIN\r  NEW.ID = GEN_ID(G_REGISTROD4, 1);\rEND"_s);
            AplicaEstrutura(uR"(new table ECF_REGISTROD2 (CODEMPRESA CHAR2 not null,
                NUMDAV VARCHAR14 not null, CNPJEMITENTE VARCHAR14, NROFABRICACAOECF VARCHAR20,
                MFADICIONAL VARCHAR5, TIPOECF VARCHAR7, MARCAECF VARCHAR20, MODELOECF VARCHAR20,
                COOIMPRESSAO VARCHAR9, DATADAV DATA, TITULODAV VARCHAR30, VALORDAV NUMERICO,
                COOECFFISCAL VARCHAR9, SEQUENCIALECFFISCAL INTEIRO, NOMECLIENTE VARCHAR60,
                CNPJCLIENTE VARCHAR14, VERSION DATA);
            key PK_ECF_REGISTROD2 on ECF_REGISTROD2 (CODEMPRESA, NUMDAV);
            domain VARCHAR32 as VARCHAR(32);
            new table ESPELHOECF_REGISTROD2 (CODEMPRESA CHAR2 not null, NUMDAV VARCHAR14 not null,
                MD5 VARCHAR32);
            key PK_ESPELHOECF_REGISTROD2 on ESPELHOECF_REGISTROD2 (CODEMPRESA, NUMDAV);
            new table ESPELHOECF_REGISTROD3 (CODEMPRESA CHAR2 not null, NUMDAV VARCHAR14 not null,
                NUMITEM INTEIRO not null, MD5 VARCHAR32);
            key PK_ESPELHOECF_REGISTROD3 on ESPELHOECF_REGISTROD3 (CODEMPRESA, NUMDAV, NUMITEM);
            new table ESPELHOECF_REGISTROD4 (ID INTEIRO not null, MD5 VARCHAR32);
            key PK_ESPELHOECF_REGISTROD4 on ESPELHOECF_REGISTROD4 (ID);
            new table ECF_REGISTROA2 (ID INTEIRO not null, CODEMPRESA VARCHAR2, DATA DATA,
                CODTIPODOCTO VARCHAR1, TIPOPAGAMENTO INTEIRO, DESCRICAO VARCHAR20,
                VALOR NUMERICO);
            key PK_ECF_REGISTROA2 on ECF_REGISTROA2 (ID))"_s);
            geradorAposMaior(*this, u"G_REGISTROA2"_s, u"ECF_REGISTROA2"_s, u"ID"_s);
            fbAtualizaTrigger(u"ECF_REGISTROA2"_s, u"ECF_REGISTROA2_BI0"_s, 0,
                              u"BEGIN\r  NEW.ID = GEN_ID(G_REGISTROA2, 1);\rEND"_s);
            AplicaEstrutura(
                uR"(new table ESPELHOECF_REGISTROA2 (ID INTEIRO not null, MD5 VARCHAR32);
            key PK_ESPELHOECF_REGISTROA2 on ESPELHOECF_REGISTROA2 (ID);
            ESTOQUEULTIMAREDZ: CNPJEMITENTE VARCHAR18, DESCRICAO VARCHAR50, UNIDADE VARCHAR6,
                CODPRODCOMPLETO VARCHAR14;
            PRODUTO: IAT VARCHAR1 default "T";
            ESTOQUEULTIMAREDZ_C: MAQUINA VARCHAR4;
            new table ESPELHOESTOQUEULTIMAREDZ_C (CODEMPRESA CHAR2 not null,
                NUMSERIE VARCHAR30 not null, MD5 VARCHAR32);
            key PK_ESPELHOESTOQUEULTIMAREDZ_C on ESPELHOESTOQUEULTIMAREDZ_C (CODEMPRESA, NUMSERIE);
            new table ECF_REGISTROR07 (CODEMPRESA VARCHAR2 not null, MAQUINA VARCHAR4 not null,
                COO VARCHAR9 not null, TIPOPAGAMENTO INTEIRO not null, DATA DATA,
                NUMEROSERIE VARCHAR20, MFADICIONAL VARCHAR5, MODELOECF VARCHAR20, CCF INTEIRO,
                GNF INTEIRO, MEIOPAGTO VARCHAR20, VALOR NUMERICO, CANCELADO VARCHAR1,
                VALORCANCELADO NUMERICO);
            key PK_ECF_REGISTROR07 on ECF_REGISTROR07 (CODEMPRESA, COO, MAQUINA, TIPOPAGAMENTO);
            new table ESPELHOECF_REGISTROR07 (CODEMPRESA VARCHAR2 not null,
                MAQUINA VARCHAR4 not null, COO VARCHAR9 not null, TIPOPAGAMENTO INTEIRO not null,
                MD5 VARCHAR32);
            key PK_ESPELHOECF_REGISTROR07 on ESPELHOECF_REGISTROR07
                (CODEMPRESA, COO, MAQUINA, TIPOPAGAMENTO);
            ENCERRA: INDICADORDESCONTO VARCHAR1, INDICADORACRESCIMO VARCHAR1,
                NOMECLIENTE VARCHAR60, CPFCNPJ VARCHAR18, SUBTOTAL NUMERICO default "0",
                TOTALLIQUIDO NUMERICO default "0", COO VARCHAR6,
                VLRCANCACRESCIMO NUMERICO default "0", ORDEMAPLICDESCACRESC VARCHAR1;
            VENDPDV: IAT VARCHAR1, IPPT VARCHAR1, CASASDECIMAISQTDE INTEIRO,
                CASASDECIMAISVLR INTEIRO, QTDECANCELADA NUMERICO, VLRCANCELADO NUMERICO,
                VLRCANCELAMENTOACRESCIMO NUMERICO, DESCRICAO VARCHAR50,
                TOTALIZADORICMS VARCHAR10, COO VARCHAR6;
            PARAMECF: USACUPOMTROCA VARCHAR1 default "N", DIASVALIDOSCUPOMTROCA INTEIRO,
                TEMPOVALIDOCUPOMTROCA INTEIRO;
            CARTCON: TIPOCONVENIO INTEIRO default "0";
            SOFTWAREHOUSE: ERPAF VARCHAR4;
            PDVFISC: NUMORDEMECF VARCHAR4)"_s);
            // The published NFC-e portal of Rondônia, the same for both environments.
            const QString portal = u"http://www.nfce.sefin.ro.gov.br"_s;
            for (const QString &ambiente : {u"1"_s, u"2"_s}) {
                PAlterarWebServiceNFCe(u"RO"_s, u"C"_s, ambiente, portal, u"3.10"_s);
                PAlterarWebServiceNFCe(u"RO"_s, u"Q"_s, ambiente,
                                       portal + u"/consultanfce/consulta.jsp?"_s, u"3.10"_s);
            }
        });
}

namespace {
struct TMensagemSefazPassos1705
{
    const char16_t *codigo;
    const char16_t *contexto;
    const char16_t *regra;
    const char16_t *mensagem;
};

const TMensagemSefazPassos1705 g_mensagensSefaz[] = {
    {u"486", u"Atualização tradução de Mensagem Sefaz 486",
     u"Não informado o Grupo de Autorização para UF que exige a identificação do Escritório de "
     u"Contabilidade na Nota Fiscal.",
     u"A Sefaz da sua UF exige a identificação de um escritório de contabilidade autorizado a "
     u"efetuar downloads de notas fiscais. Utilize a rotina Cadastro - Filiais, aba Dados do "
     u"contador para configurar um cpf ou cnpj válido."},
    {u"487", u"Atualização de tradução de Mensagem Sefaz 487",
     u"Escritório de Contabilidade não cadastrado na SEFAZ.",
     u"O cpf/cnpj informado no cadastro de filiais, aba dados do contador não corresponde a "
     u"um(a) contador(a) ou contabilidade cadastrada junto a Sefaz. Utilize a rotina Cadastro - "
     u"Filiais, aba Dados do contador para configurar um cpf ou cnpj válido."},
    {u"323", u"Atualização de tradução de Mensagem Sefaz 323",
     u"CNPJ autorizado para download inválido",
     u"O cnpj informado no cadastro de filiais, aba dados do contador é inválido. Acesse a "
     u"rotina Cadastro - Filiais, aba Dados do contador para configurar um cnpj válido."},
    {u"325", u"Atualização de tradução de Mensagem Sefaz 325",
     u"CPF autorizado para download inválido",
     u"O cpf informado no cadastro de filiais, aba dados do contador é inválido. Acesse a "
     u"rotina Cadastro - Filiais , aba Dados do contador para configurar um cpf válido."},
    {u"805", u"Atualização tradução de Mensagem Sefaz 805",
     u"A SEFAZ do destinatário não permite Contribuinte Isento de Inscrição Estadual.",
     u"De acordo com a Sefaz da UF do cliente, não é permitida a indicação de Inscr. Estadual "
     u"(Isento) para notas fiscais que não possuam substituição tributária em seus itens. Acesse "
     u"o cadastro do cliente e informe uma inscrição estadual válida ou, caso o cliente não "
     u"possua, deixe em branco."},
};
} // namespace

void TAtualizaBaseDados::pAtualizaScriptRefactoryNFSaida(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"Script PRJ_Refactory_NFSAIDA"_s, TFormaPassos1705::Relatorio, [&] {
            AplicaEstrutura(
                uR"(CDOPERC: OUTRASDESPESASINCIDEICMSST VARCHAR1, FRETEINCIDEICMSST VARCHAR1;
            PEDIDOI: DESCREMANUF VARCHAR50;
            NFSAIDI: DESCREMANUF VARCHAR50;
            PARANFE: SINCRONIZANFEKOV VARCHAR1 default "S";
            COMPLNF: DOCUMENTOESTRANGEIRO VARCHAR20;
            NFSAIDC: VALORBASEIRRF NUMERICO, ALIQUOTACSLL NUMERICO, VALORBASECSLL NUMERICO,
                VALORCSLL NUMERICO, ALIQUOTAISSRETIDO NUMERICO, VALORBASEISSRETIDO NUMERICO,
                ALIQUOTAPISRETIDO NUMERICO, VALORPISRETIDO NUMERICO, ALIQUOTACOFINSRETIDO NUMERICO,
                VALORCOFINSRETIDO NUMERICO, VALORBASEPISCOFINSRETIDO NUMERICO,
                TOTALBASEICMSREDUCAO NUMERICO, TOTALICMSREDUCAO NUMERICO;
            NFSAIDI: VALORBASEISS NUMERICO, VALORISS NUMERICO, ALIQUOTAAPROVCREDITOICMS NUMERICO,
                VLRBASEAPROVCREDITOICMS NUMERICO, VLRAPROVCREDITOICMS NUMERICO,
                ALIQICMSREDUCAO NUMERICO, VLRBASEICMSREDUCAO NUMERICO, VLRICMSREDUCAO NUMERICO,
                VLRRATEIODESC NUMERICO, VLRRATEIOSEGURO NUMERICO, VLRRATEIOFRETE NUMERICO,
                VLRRATEIOODESPESAS NUMERICO, PERCBASEICMS NUMERICO;
            NFSAIDI: ALIQICMSUFDEST NUMERICO default "0", ALIQICMSINTER NUMERICO default "0",
                ALIQICMSOPINTERESTADUAL NUMERICO default "0", VLRICMSUFDEST NUMERICO default "0",
                VLRICMSUFORIG NUMERICO default "0";
            NFSAIDC: TOTALICMSUFDEST NUMERICO default "0", TOTALICMSUFREMET NUMERICO default "0";
            LISTASERVICOSNFSE: ISENTO VARCHAR1)"_s);
            if (VerificaExistencia(QString(), u"MENSAGEMNFE"_s, 1))
                ExecutaSQL(u"DROP TABLE MENSAGEMNFE"_s,
                           u"Erro ao excluir tabela MENSAGEMNFE [DROP]"_s, false);
            AplicaEstrutura(uR"(new table MENSAGENSNFE (ID INTEIRO not null,
                CODIGO VARCHAR20 not null, TIPO VARCHAR20 not null, DESCRICAO_REGRA BLOB50,
                MENSAGEMAMIGAVEL BLOB50 not null);
            drop PK_MENSAGEMNFE of MENSAGENSNFE;
            key PK_MENSAGENSNFE on MENSAGENSNFE (ID))"_s);
            geradorAposMaior(*this, u"GEN_MENSAGENSNFE_ID"_s, u"MENSAGENSNFE"_s, u"ID"_s);
            fbAtualizaTrigger(u"MENSAGENSNFE"_s, u"MENSAGENSNFE_BI"_s, 0,
                              u"BEGIN\r  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN\r"
                              u"    NEW.ID = GEN_ID(GEN_MENSAGENSNFE_ID, 1);\rEND"_s);
            AplicaEstrutura(
                uR"(PEDIDOC: GERARECDTORCNF INTEIRO; PARAMSPED: ZERASTENTRADA VARCHAR1)"_s);
            ExecutaSQL(u"UPDATE PARANFE SET ATUALIZOUXSD = 'N'"_s,
                       u"Script Refactory: ATUALIZA PARAMETRO XSD"_s, true);
            for (const TMensagemSefazPassos1705 &m : g_mensagensSefaz)
                ExecutaSQL(u"UPDATE OR INSERT INTO MENSAGENSNFE (CODIGO, TIPO, DESCRICAO_REGRA, "
                           u"MENSAGEMAMIGAVEL) VALUES (:CODIGO, 'SEFAZ', :REGRA, :MENSAGEM) "
                           u"MATCHING (CODIGO)"_s,
                           QString::fromUtf16(m.contexto), true,
                           TCondicao()
                               .Valor(u"CODIGO"_s, QString::fromUtf16(m.codigo))
                               .Valor(u"REGRA"_s, QString::fromUtf16(m.regra))
                               .Valor(u"MENSAGEM"_s, QString::fromUtf16(m.mensagem)));
            ExecutaSQL(u"UPDATE PARACAD SET NUMORD = 0 WHERE NUMORD IS NULL OR NUMORD = ''"_s,
                       u"Realizando Prevenção de erros ao gerar NumOrd"_s, true);
            PMarcaRecargaIBPT(u"01.01.2016"_s);
        });
}

void TAtualizaBaseDados::pAtualizaScriptSat1909(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script SAT 19.09"_s, TFormaPassos1705::Relatorio,
                          [&] {
                              AplicaEstrutura(uR"(new table PARASAT (CODEMPRESA CHAR2 not null,
                NUMEROSERIE VARCHAR10 not null, FABRICANTE INTEIRO, CODATIVACAO VARCHAR40,
                DIRETORIOCFE VARCHAR100, LOGOMARCA VARCHAR200, ASSINATURACNPJS BLOB50,
                DESCINCIDEICMS VARCHAR1 default "N");
            key PK_PARASAT on PARASAT (CODEMPRESA, NUMEROSERIE);
            new table NUMEROSAT (CODEMPRESA CHAR2 not null, NUMEROSERIE VARCHAR10 not null,
                PDV CHAR4 not null, NUMSAT INTEIRO, SERIEHD VARCHAR40);
            key PK_NUMEROSAT on NUMEROSAT (CODEMPRESA, NUMEROSERIE, PDV);
            new table LOGFUNCOESSAT (CODEMPRESA CHAR2 not null, PDV CHAR4 not null,
                NUMEROSERIE VARCHAR10 not null, NUMSESSAO VARCHAR6 not null, DATA DATA,
                NOMEFUNCAO VARCHAR100, HORA VARCHAR12, RETORNO_SAT BLOB50);
            key PK_LOGFUNCOESSAT on LOGFUNCOESSAT (CODEMPRESA, PDV, NUMEROSERIE, NUMSESSAO);
            new table CFESATC (CODEMPRESA CHAR2 not null, NUMEROSERIE CHAR10 not null,
                NUMCUPOMINTERNO CHAR8 not null, CODPEDIDO VARCHAR8, TIPOPEDIDO VARCHAR2,
                DT_EMISSAO DATA, CODCLIENTE VARCHAR8, CODOPER VARCHAR3, CODTRANSPT VARCHAR4,
                CANCELADO VARCHAR1, CODVENDEDOR VARCHAR4, TOTALCUPOM NUMERICO,
                VLRBASEICMS NUMERICO, TOTALICMS NUMERICO, VLRBASEISS NUMERICO, TOTALISS NUMERICO,
                VLRBASEPIS NUMERICO, TOTALPIS NUMERICO, VLRBASECOFINS NUMERICO,
                TOTALCOFINS NUMERICO, VLRDESCONTO NUMERICO, OUTRASDESPESAS NUMERICO,
                DADOSADIC BLOB80, DT_CANCELAMENTO DATA, VALORISSRETIDO NUMERICO, DATASAIDA DATA,
                HORASAIDA VARCHAR5, HORAEMISSAO VARCHAR8, CODIGOOPERADOR VARCHAR5,
                VLRAPROXTRIBFEDERAL NUMERICO, VLRAPROXTRIBESTADUAL NUMERICO,
                VLRAPROXTRIBMUNICIPAL NUMERICO, CHAVEIBPT VARCHAR10,
                SINCRONIZADO VARCHAR1 default "N", ERRO_SINC_JAVA BLOB50, CODDAV VARCHAR8,
                NUMCUPOMSAT VARCHAR8);
            key PK_CFESATC on CFESATC (CODEMPRESA, NUMEROSERIE, NUMCUPOMINTERNO);
            index CFESATC2 on CFESATC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO);
            new table CFESATI (CODEMPRESA CHAR2 not null, NUMCUPOMINTERNO CHAR8 not null,
                CODPROD CHAR6 not null, CODGRADE GRADE not null, ITEM CHAR3 not null,
                QUANTIDADE NUMERICO, PRECOUNIT NUMERICO, DESCONTOVLR NUMERICO,
                ACRESCIMOVLR NUMERICO, CFOP VARCHAR4, CSTICMS VARCHAR3, CSOSN VARCHAR4,
                VLRBASEICMS NUMERICO, ALIQICMS NUMERICO, VLRICMS NUMERICO, VLRBASEISS NUMERICO,
                ALIQISS NUMERICO, VLRISS NUMERICO, CSTPIS VARCHAR2, VLRBASEPIS NUMERICO,
                ALIQPIS NUMERICO, VLRPIS NUMERICO, CSTCOFINS VARCHAR2, VLRBASECOFINS NUMERICO,
                ALIQCOFINS NUMERICO, VLRCOFINS NUMERICO, UNIDADESAIDA VARCHAR6,
                QTDEUNIDPADRAO NUMERICO, TOTALITEM NUMERICO, CODPEDIDO VARCHAR8,
                TIPOPEDIDO VARCHAR2, VLRAPROXTRIBFEDERAL NUMERICO, VLRAPROXTRIBESTADUAL NUMERICO,
                VLRAPROXTRIBMUNICIPAL NUMERICO);
            key PK_CFESATI on CFESATI (CODEMPRESA, NUMCUPOMINTERNO, CODPROD, CODGRADE, ITEM);
            index CFESATI2 on CFESATI (TIPOPEDIDO, CODPEDIDO);
            new table COMPLCFESAT (CODEMPRESA CHAR2 not null, NUMEROSERIE CHAR10 not null,
                NUMCUPOMINTERNO CHAR8 not null, NUMCUPOMSAT VARCHAR8, STATUS VARCHAR1,
                CHAVEACESSO VARCHAR50, CFEXML BLOB50, CANCELAMENTOXML BLOB50,
                PROTOCOLO VARCHAR20, DATAHORAPROTOCOLO DATA, IMPEXTRATO VARCHAR1 default "N",
                TIPOAMBIENTE VARCHAR1, MOTIVOCANC VARCHAR250, DATAHORAEMISSAO DATA,
                SINCEMISSAO INTEIRO, SINCCANCELAMENTO INTEIRO, SINCERRO VARCHAR100,
                QRCODE BLOB50, NOMEDEST VARCHAR100, CPFCNPJDEST VARCHAR20);
            key PK_COMPLCFESAT on COMPLCFESAT (CODEMPRESA, NUMEROSERIE, NUMCUPOMINTERNO);
            PARAMENTREGA: USALOTENFENTREGA VARCHAR1 default "N", CSTDENTROUF VARCHAR3,
                CSTFORAUF VARCHAR3)"_s);
                          });
}

// --- 18.05 ---

namespace {
struct TNumeroNFEntrada
{
    const char16_t *tabela;
    const char16_t *dominio;
    const char16_t *chave;
    const char16_t *campos;
};

// The entry invoice number in ten characters, and the keys that hold it.
const TNumeroNFEntrada g_numerosNFEntrada[] = {
    {u"NFENTRC", u"CHAR10", u"PK_NFENTRC", u"CODEMPRESA, CODFORNEC, NUMERONF"},
    {u"NFENTRI", u"CHAR10", u"PK_NFENTRI", u"CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE"},
    {u"NFENTRCCOMPL", u"CHAR10", u"PK_NFENTRCCOMPL", u"CODEMPRESA, CODFORNEC, NUMERONF, PRODMAT"},
    {u"NFENTRIICMSST", u"VARCHAR10", u"PK_NFENTRIICMSST",
     u"CODEMPRESA, NUMERONF, CODFORNEC, CODPROD"},
    {u"NFEIMPORTADAS", u"CHAR10", u"PK_NFEIMPORTADAS", u"CODEMPRESA, CODFORNEC, NUMERONF"},
    {u"COMPPEDIDOC", u"VARCHAR10", u"PK_COMPPEDIDOC",
     u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE"},
};

/// The digits of the first ten characters, in their order: 001-234 gives 001234.
QString soDigitos(const QString &pNumero)
{
    QString digitos;
    for (const QChar c : pNumero.left(10)) {
        if (c >= u'0' && c <= u'9')
            digitos += c;
    }
    return digitos;
}

/// The column of the number (CODPEDIDO for the order complement) in ten characters. The key is
/// dropped only when the column changes, and made again on the same columns.
void alargaNumeroNFEntrada(TAtualizaBaseDados &a)
{
    for (const TNumeroNFEntrada &n : g_numerosNFEntrada) {
        const QString tabela = QString::fromUtf16(n.tabela);
        if (!a.VerificaExistencia(QString(), tabela, 1))
            continue;
        const QString campo = tabela == u"COMPPEDIDOC"_s ? u"CODPEDIDO"_s : u"NUMERONF"_s;
        const QString dominio = QString::fromUtf16(n.dominio);
        const QString atual = a.RetornaTipoCampo(tabela, campo);
        const QString chave = QString::fromUtf16(n.chave);
        if (atual != dominio && a.FAlteracaoSemPerda(atual, dominio)) {
            a.AplicaEstrutura(u"drop "_s + chave + u" of "_s + tabela);
            a.ExecutaSQL(u"ALTER TABLE "_s + tabela + u" ALTER "_s + campo + u" TYPE "_s + dominio,
                         u"Script 18.05: Altera "_s + campo + u" "_s + tabela + u" para "_s
                             + dominio,
                         false);
        }
        a.AplicaEstrutura(u"key "_s + chave + u" on "_s + tabela + u" ("_s
                          + QString::fromUtf16(n.campos) + u")"_s);
        if (tabela == u"NFENTRC"_s)
            a.AplicaEstrutura(u"NFENTRC: NUMERONFORIGINAL VARCHAR10; index IDX_NUMERONFORIGINAL "
                              u"on NFENTRC (CODEMPRESA, CODFORNEC, NUMERONFORIGINAL)"_s);
    }
}

/// NUMERONFORIGINAL: the digits of NUMERONF, for searching by number whatever its punctuation.
void preencheNumeroOriginal(TAtualizaBaseDados &a)
{
    a.IniciaTransacao(1);
    try {
        TQueryBdeDbExpress leitura(a.vConexao);
        leitura.SQL(u"SELECT CODEMPRESA, CODFORNEC, NUMERONF FROM NFENTRC"_s);
        TQueryBdeDbExpress escrita(a.vConexao);
        escrita.SQL(u"UPDATE NFENTRC SET NUMERONFORIGINAL = :ORIGINAL WHERE CODEMPRESA = "
                    u":CODEMPRESA AND CODFORNEC = :CODFORNEC AND NUMERONF = :NUMERONF"_s);
        for (leitura.Open(); !leitura.Eof(); leitura.Next()) {
            escrita.ParamByName(u"ORIGINAL"_s)
                .AsString(soDigitos(leitura.FieldByName(u"NUMERONF"_s).AsString()));
            for (const QString &campo : {u"CODEMPRESA"_s, u"CODFORNEC"_s, u"NUMERONF"_s})
                escrita.ParamByName(campo).AsString(leitura.FieldByName(campo).AsString());
            escrita.ExecSql();
        }
        a.ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        a.RegistraErro(u"Script 18.05: Atualiza campo NUMERONFORIGINAL"_s,
                       u"Exceção: "_s + mensagemDe(e));
        throw;
    }
}

/// Invoices sent to the web services between 28/01/2014 and 15/02/2014 are sent again, once.
void ressincronizaNotas1805(TAtualizaBaseDados &a)
{
    if (!a.VerificaExistencia(u"FLAGNFWS"_s, u"PARANF"_s, 2))
        return;
    TQueryBdeDbExpress qry(a.vConexao);
    qry.SQL(u"SELECT FIRST 1 FLAGNFWS FROM PARANF"_s);
    qry.Open();
    const bool feita = !qry.IsEmpty() && qry.Fields(0).AsInteger() == 1;
    qry.Close();
    if (feita)
        return;
    // Whole days: an emission time on the last day still counts.
    const TCondicao periodo =
        TCondicao().Valor(u"INICIO"_s, QDate(2014, 1, 28)).Valor(u"FIM"_s, QDate(2014, 2, 16));
    struct TTabelaSinc
    {
        const char16_t *tabela;
        const char16_t *serie;
    };
    static const TTabelaSinc tabelas[] = {{u"COMPLNFE", u"SERIE"}, {u"LOTENFSE", u"SERIENF"}};
    for (const TTabelaSinc &t : tabelas) {
        const QString tabela = QString::fromUtf16(t.tabela);
        a.ExecutaSQL(u"UPDATE "_s + tabela
                         + u" T SET T.SINCEMISSAO = 1, T.SINCERRO = '' WHERE "
                           u"T.SINCEMISSAO = 2 AND EXISTS (SELECT 1 FROM NFSAIDC N WHERE "
                           u"N.CODEMPRESA = T.CODEMPRESA AND N.NUMNF = T.NUMNF AND N.SERIE = T."_s
                         + QString::fromUtf16(t.serie)
                         + u" AND N.DT_EMISSAO >= :INICIO AND N.DT_EMISSAO < :FIM)"_s,
                     u"Script 18.05: Ressincroniza "_s + tabela, true, periodo);
    }
    a.ExecutaSQL(u"UPDATE PARANF SET FLAGNFWS = 1"_s, u"Script 18.05: FLAGNFWS"_s, true);
}

/// One RPS number sequence per branch: a branch that has issued NFS-e batches goes on from the
/// shared sequence, one without batches starts at 0.
void geradoresRPS1805(TAtualizaBaseDados &a)
{
    qint64 atual = 0;
    TQueryBdeDbExpress qry(a.vConexao);
    if (a.VerificaExistencia(u"G_NUMERORPS"_s, QString(), 7)) {
        qry.SQL(u"SELECT GEN_ID(G_NUMERORPS, 0) FROM RDB$DATABASE"_s);
        qry.Open();
        atual = qry.Fields(0).AsLargeInt();
        qry.Close();
    }
    qry.SQL(u"SELECT DISTINCT TRIM(P.CODEMPRESA), (SELECT COUNT(*) FROM LOTENFSE L WHERE "
            u"L.CODEMPRESA = P.CODEMPRESA) FROM PARANFSE P WHERE P.CODEMPRESA IS NOT NULL"_s);
    std::vector<std::pair<QString, bool>> filiais;
    for (qry.Open(); !qry.Eof(); qry.Next())
        filiais.emplace_back(qry.Fields(0).AsString(), qry.Fields(1).AsInteger() > 0);
    qry.Close();
    for (const auto &[filial, comLotes] : filiais)
        a.fbAtualizaGenerator(u"G_NUMERORPS"_s + filial, comLotes ? atual : 0);
}

/// The fixed-asset ICMS credit tables. The invoice tables of a database that already names the
/// party CODAGENTE are in their later form, with another key: they are left as they are.
void ciap1805(TAtualizaBaseDados &a)
{
    const QString imobilizado =
        u"COD_IMOBILIZADO VARCHAR20 not null, CODEMPRESA VARCHAR2 not null"_s;
    a.AplicaEstrutura(u"new table CIAP_BAIXA ("_s + imobilizado
                      + uR"(, STATUSBAIXA INTEIRO, REFBAIXA DATA,
            REFARQFISCAL DATA, BAIXAINCARQFISCAL INTEIRO);
        key PK_CIAP_BAIXA on CIAP_BAIXA (COD_IMOBILIZADO, CODEMPRESA))"_s);
    struct TNotaCiap
    {
        const char16_t *tabela;
        const char16_t *parte; ///< the party column and its domain
    };
    static const TNotaCiap notas[] = {{u"CIAP_BAIXA_NF", u"CODCLIENTE VARCHAR8"},
                                      {u"CIAP_NF", u"CODFORNEC VARCHAR6"}};
    for (const TNotaCiap &n : notas) {
        const QString tabela = QString::fromUtf16(n.tabela);
        const QString parte = QString::fromUtf16(n.parte);
        const QString colunaParte = parte.section(u' ', 0, 0);
        for (const QString &sufixo : {QString(), u"ITEM"_s}) {
            const QString nome = tabela + sufixo;
            if (a.VerificaExistencia(u"CODAGENTE"_s, nome, 2))
                continue;
            const QString chave = u"COD_IMOBILIZADO, CODEMPRESA, "_s + colunaParte
                                  + u", NUMERONF, SERIE, MODELO"_s
                                  + (sufixo.isEmpty() ? QString() : u", CODPROD"_s);
            a.AplicaEstrutura(u"new table "_s + nome + u" ("_s + imobilizado + u", "_s + parte
                              + u" not null, NUMERONF VARCHAR9 not null, SERIE VARCHAR3 not "
                                u"null, MODELO VARCHAR2 not null"_s
                              + (sufixo.isEmpty() ? QString() : u", CODPROD VARCHAR6 not null"_s)
                              + u"); key PK_"_s + nome + u" on "_s + nome + u" ("_s + chave
                              + u")"_s);
        }
    }
    a.AplicaEstrutura(u"new table CIAP_ITEM ("_s + imobilizado
                      + uR"(, DESCRICAO VARCHAR60, TIPO INTEIRO,
            REFARQFISCAL DATA, TOTALICMS NUMERICO, QTDPARCELAS INTEIRO, REFINIAPROPRIACAO DATA,
            STATUSIMOB INTEIRO, VIDAUTIL INTEIRO, ITEMINCLUSOARQFISCAL INTEIRO);
        key PK_CIAP_ITEM on CIAP_ITEM (COD_IMOBILIZADO, CODEMPRESA);
        new table CIAP_PARCELAMENTO (COD_IMOBILIZADO VARCHAR20 not null,
            CODEMPRESA VARCHAR2 not null, NUMPARCELA INTEIRO not null, REFERENCIA DATA,
            ICMSAPROPRIAR NUMERICO, REFARQFISCAL DATA, INDPARTICIPACAO NUMERICO,
            ICMSAPROPRIADO NUMERICO, PARCINCARQFISCAL INTEIRO);
        key PK_CIAP_PARCELAMENTO on CIAP_PARCELAMENTO (COD_IMOBILIZADO, CODEMPRESA, NUMPARCELA))"_s);
}
} // namespace

void TAtualizaBaseDados::pAtualizaScript1805(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 18.05"_s, TFormaPassos1705::Relatorio, [&] {
        AplicaEstrutura(uR"(FILIAIS: VERSION DATA;
            new table GRUPRODIMG (CODGRUPO CHAR3 not null, FOTO BLOBBINARIO);
            key PK_GRUPRODIMG on GRUPRODIMG (CODGRUPO))"_s);
        PCriaTriggerApagarReservaProduto(vConexao);
        AplicaEstrutura(uR"(PEDIDOC: DEVOLNUMORDMOVIREC VARCHAR12;
            PARAMENTREGA: OBRIGAFRETEMONTAGEDECARGA VARCHAR1 default "S";
            FILIAIS: IDFILIALJAVA INTEIRO;
            CONVENCEFAT: CODAUTORIZACAO VARCHAR10;
            PARAMECF: USACONCILIACAOCARTAO VARCHAR1 default "N";
            ENCERRA: NOMECLIENTEAVULSO VARCHAR60, CPFCNPJCLIENTEAVULSO VARCHAR18)"_s);
        // Event reception of Goiás, as the state publishes it.
        PAlterarWebServiceVersao(
            u"GO"_s, u"8"_s, u"1"_s,
            u"https://nfe.sefaz.go.gov.br/nfe/services/v2/RecepcaoEvento?wsdl"_s, u"2.00"_s);
        PAlterarWebServiceVersao(
            u"GO"_s, u"8"_s, u"2"_s,
            u"https://homolog.sefaz.go.gov.br/nfe/services/v2/RecepcaoEvento?wsdl"_s, u"2.00"_s);
        alargaNumeroNFEntrada(*this);
        preencheNumeroOriginal(*this);
        // The report columns of the entry number name its searchable copy; other tables keep
        // their column, with the same width.
        ExecutaSQL(u"UPDATE VARCOREL SET TAMANHO = 10 WHERE CAMPO = 'NUMERONF'"_s,
                   u"Script 18.05: Atualiza VARCOREL NUMERONF"_s, true);
        ExecutaSQL(u"UPDATE VARCOREL SET CAMPO = 'NUMERONFORIGINAL' WHERE CAMPO = 'NUMERONF' AND "
                   u"TABELA = 'NFENTRC'"_s,
                   u"Script 18.05: Atualiza VARCOREL NUMERONF"_s, true);
        AplicaEstrutura(u"PEDIDOC: CODPEDIDODEVOLUCAO VARCHAR10"_s);
        if (TProceduresBanco::ObjetosQueFaltam(*this, u"PRETORNANUMNF"_s).isEmpty())
            pAtualizaPRETORNANUMNF();
        AplicaEstrutura(uR"(index IDX_CHEQUEPREDATADO on MOVIPAG
                (CODBANCOPGTO, CODAGENPGTO, CONTAPGTO, NUMDOCPGTO);
            PARANF: FLAGNFWS INTEIRO default "0")"_s);
        ressincronizaNotas1805(*this);
        AplicaEstrutura(uR"(PARAMECF: VALIDASALDOLIQUIDACOES VARCHAR1 default "N";
            GRADE: VERSION DATA, COD_GRADE_JAVA VARCHAR18;
            PARANF: PERMITEDATARECEBERRETROATIVA VARCHAR1 default "S";
            DOCUREC: DOCTOAUTORIZACAO VARCHAR10, CODAUTORIZACAO VARCHAR10;
            new table ARQRETORNOOPERADORASDECARTAO (DATA DATA not null, HORA VARCHAR8 not null,
                USUARIO VARCHAR10, ARQUIVO VARCHAR60, CONTEUDO BLOB50);
            PARAREC: OPLIQOPERCARTAO VARCHAR3, FORPGTOOPERCARTAO VARCHAR2,
                CONTACXLIQOPCARTAO VARCHAR7, CARTANTOPCARTAO VARCHAR3, OPANTOPERCARTAO VARCHAR3,
                URLWSCARTAO VARCHAR250, URLDESTINOARQPROC VARCHAR250)"_s);
        AplicaEstrutura(uR"(new table CONTRATOOPERADORACARTAOCREDITO (CODEMPRESA VARCHAR2,
                CONTRATO VARCHAR10, CODBANCO VARCHAR4, CODAGENCIA VARCHAR5, CONTA VARCHAR15))"_s);
        // The acquirer's code, named CODOPERADORA (and widened) by step 18.12.
        for (const QString &tabela :
             {u"ARQRETORNOOPERADORASDECARTAO"_s, u"CONTRATOOPERADORACARTAOCREDITO"_s})
            if (!VerificaExistencia(u"CODOPERADORA"_s, tabela, 2))
                AplicaEstrutura(tabela + u": OPERADORA VARCHAR1"_s);
        // The maker's card-file service: a setting of the installation.
        const QString urlCartao = qEnvironmentVariable("TARNOVELISK_URL_WS_CARTAO");
        if (!urlCartao.isEmpty())
            ExecutaSQL(u"UPDATE PARAREC SET URLWSCARTAO = :URL WHERE URLWSCARTAO IS NULL OR "
                       u"URLWSCARTAO = ''"_s,
                       u"Script 18.05: Endereço do serviço de arquivos de cartão"_s, true,
                       TCondicao().Valor(u"URL"_s, urlCartao));
        AplicaEstrutura(uR"(new table RETORNOOPERADORASDECARTAO (TIPOMOVIMENTO VARCHAR1 not null,
                DTEMISSAO DATA, DTCREDITO DATA not null, CONTRATO VARCHAR10 not null,
                CODAUTORIZACAO VARCHAR10 not null, DOCTOAUTORIZACAO VARCHAR10,
                NUMEROPARCELA INTEIRO default "0", VALOR NUMERICO default "0",
                STATUS INTEIRO default "0", MOTIVO VARCHAR250, DATAPROCESSA DATA,
                USUARIOPROCESSA VARCHAR10, DATABAIXA DATA, USUARIOBAIXA VARCHAR10,
                NUMERORO VARCHAR10, STATUSRETORNO INTEIRO default "0", CODDOCTO VARCHAR15,
                TIPODOCTO VARCHAR2, CODCLIENTE VARCHAR8, CODEMPRESA VARCHAR2, DTMOVIBAN DATA))"_s);
        if (!VerificaExistencia(u"CODOPERADORA"_s, u"RETORNOOPERADORASDECARTAO"_s, 2))
            AplicaEstrutura(u"RETORNOOPERADORASDECARTAO: OPERADORA VARCHAR1 not null"_s);
        AplicaEstrutura(uR"(PARAOS: OBRIGACODAUTORIZACAOOS VARCHAR1 default "S";
            PARAPDV: OBRIGACODAUTORIZACAOPDV VARCHAR1 default "S")"_s);
        geradoresRPS1805(*this);
        AplicaEstrutura(uR"(PRODUTO: IDPRODUTOJAVA INTEIRO default "0";
            PARANF: PEDESENHAITEMFINALIZADO VARCHAR1 default "N";
            COMPPEDIDOC: CODEMPRESAPROF VARCHAR2)"_s);
        if (VerificaExistencia(QString(), u"PROFISSIONAL"_s, 1)) {
            ExecutaSQL(u"UPDATE COMPPEDIDOC C SET C.CODEMPRESAPROF = (SELECT FIRST 1 P.CODEMPRESA "
                       u"FROM PROFISSIONAL P WHERE P.CODPROF = C.CODPROF) WHERE C.CODPROF IS NOT "
                       u"NULL AND C.CODPROF <> '' AND C.CODEMPRESAPROF IS NULL"_s,
                       u"Script 18.05: Preenche COMPPEDIDOC.CODEMPRESAPROF com CodEmpresa do "
                       u"Profissional."_s,
                       true);
            // A professional is now kept per branch.
            AplicaEstrutura(u"key PK_PROFISSIONAL on PROFISSIONAL (CODPROF, CODEMPRESA)"_s);
        }
        // The national environment's NF-e download.
        PAlterarWebServiceVersao(
            u"AN"_s, u"D"_s, u"1"_s,
            u"https://www.nfe.fazenda.gov.br/NfeDownloadNF/NfeDownloadNF.asmx?wsdl"_s, u"1.00"_s);
        PAlterarWebServiceVersao(
            u"AN"_s, u"D"_s, u"2"_s,
            u"https://hom.nfe.fazenda.gov.br/NfeDownloadNF/NfeDownloadNF.asmx?wsdl"_s, u"1.00"_s);
        // The NFC-e version the write names comes with step 18.08: until then nothing is written.
        if (VerificaExistencia(u"VERSAOEXENFCE"_s, u"VERSAOEXEKOV"_s, 2))
            PAtualizarVersaoExeKov(u"3.2.3.3"_s, u"3.5.5.2"_s, QString());
        AplicaEstrutura(uR"(PARAMECF: USAPLATAFORMAFISCAL VARCHAR1 default "N";
            RATEIOCXACENTROCUSTO: SEQUENCIA VARCHAR12)"_s);
        ciap1805(*this);
        AplicaEstrutura(uR"(CIAP_ITEM: CONTACONTABIL VARCHAR20;
            CONTASREF: DESCRICAO VARCHAR60, TIPOCONTA VARCHAR1, NIVELCONTA INTEIRO,
                GRUPOCONTA VARCHAR2, DTCADASTRO DATA)"_s);
    });
}
