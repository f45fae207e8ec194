// Historic steps of series A: the report-generator tables and their dictionary seeds.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TConstraintDao.h"
#include "platform/EBase.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
struct TTabelaRelatorio
{
    const char16_t *Nome;
    /// "COLUNA DOMINIO [NOT NULL]", comma-separated, in the order the columns are added.
    const char16_t *Campos;
    const char16_t *Chave;
    const char16_t *CamposChave;
};

// The report generator's own dictionary and the definitions users save with it.
const TTabelaRelatorio g_tabelasRelatorio[] = {
    {u"GREL_TABELAS", u"TABELA CHAR30 NOT NULL, DESCRICAO VARCHAR60, AJUDA BLOB50",
     u"PK_GREL_TABELAS", u"TABELA"},
    {u"GREL_CAMPOS",
     u"TABELA CHAR30 NOT NULL, CAMPO CHAR30 NOT NULL, DESCRICAO VARCHAR60, AJUDA BLOB50",
     u"PK_GREL_CAMPOS", u"TABELA,CAMPO"},
    {u"GREL_AUTO_RELACAO",
     u"TABELA1 CHAR30 NOT NULL, TABELA2 CHAR80 NOT NULL, RELACAO VARCHAR250, DESCRICAO VARCHAR60",
     u"PK_GREL_AUTO_RELACAO", u"TABELA1,TABELA2"},
    {u"GREL_AUTO_CAMPOS",
     u"TABELA CHAR30 NOT NULL, CAMPO CHAR30 NOT NULL, TABELARELAC CHAR30 NOT NULL, CAMPORELAC "
     u"CHAR30 NOT NULL, RELACAO VARCHAR250, DESCRICAO VARCHAR60, AJUDA BLOB50",
     u"PK_GREL_AUTO_CAMPOS", u"TABELA,CAMPO,TABELARELAC,CAMPORELAC"},
    {u"GREL_AUTO_FILTROS",
     u"CODFILTRO INTEIRO NOT NULL, TABELA VARCHAR60, CONDICAO VARCHAR250, DESCRICAO VARCHAR60, "
     u"TABELARELAC VARCHAR30, RELACAO VARCHAR250, AJUDA BLOB50",
     u"PK_GREL_AUTO_FILTROS", u"CODFILTRO"},
    {u"GREL_QUERY",
     u"CODQUERY INTEIRO NOT NULL, QUERYMANUAL VARCHAR1, QUERYOCULTO VARCHAR1, DESCRICAO "
     u"VARCHAR60, TABELAPRINCIPAL VARCHAR30, QUERY BLOB50, USUARIO VARCHAR10",
     u"PK_GREL_QUERY", u"CODQUERY"},
    {u"GREL_QUERY_TABELAS",
     u"CODQUERY INTEIRO NOT NULL, CODTABELA INTEIRO NOT NULL, OBRIGATORIO VARCHAR1, TABELA "
     u"VARCHAR30, RELACAO VARCHAR250, LABEL VARCHAR20",
     u"PK_GREL_QUERY_TABELAS", u"CODQUERY,CODTABELA"},
    {u"GREL_QUERY_CAMPOS",
     u"CODQUERY INTEIRO NOT NULL, CODCAMPO INTEIRO NOT NULL, TABELA VARCHAR30, CAMPO VARCHAR30, "
     u"NOME VARCHAR20, OPERACAO VARCHAR1, MASCARA VARCHAR30, TIPO VARCHAR1",
     u"PK_GREL_QUERY_CAMPO", u"CODQUERY,CODCAMPO"},
    {u"GREL_QUERY_FILTROS",
     u"CODQUERY INTEIRO NOT NULL, CODFILTRO INTEIRO NOT NULL, RAMO INTEIRO, PREDEF INTEIRO, "
     u"TIPORELACAO VARCHAR2, CAMPOTABELA VARCHAR50, TIPOFILTRO INTEIRO, TIPOPARAM1 INTEIRO, "
     u"PARAMETRO1 VARCHAR50, TIPOPARAM2 INTEIRO, PARAMETRO2 VARCHAR50, DESCRICAO VARCHAR250",
     u"PK_GREL_QUERY_FILTROS", u"CODQUERY,CODFILTRO"},
    {u"GREL_QUERY_ORDEM",
     u"CODQUERY INTEIRO NOT NULL, NUMORDEM INTEIRO NOT NULL, TABELA VARCHAR30, CAMPO VARCHAR30, "
     u"ORDENACAO VARCHAR1",
     u"PK_GREL_QUERY_ORDEM", u"CODQUERY,NUMORDEM"},
    {u"GREL_QUERY_PARAM",
     u"CODQUERY INTEIRO NOT NULL, PARAMETRO CHAR20 NOT NULL, SEQUENCIA INTEIRO, TIPOPARAM "
     u"VARCHAR1, TAMANHO INTEIRO, DESCRICAO VARCHAR60, TABELALOOKUP VARCHAR30, CHAVELOOKUP "
     u"VARCHAR30, CAMPOLISTAGEM VARCHAR30",
     u"PK_GREL_QUERY_PARAM", u"CODQUERY,PARAMETRO"},
    {u"GREL_FUNCOES",
     u"NOMEFUNCAO CHAR16 NOT NULL, TIPOPARAM VARCHAR20, FORMULA BLOB50, DESCRICAO BLOB50",
     u"PK_GREL_FUNCOES", u"NOMEFUNCAO"},
    {u"GREL_LAYOUTS",
     u"CODLAYOUT INTEIRO NOT NULL, DESCRICAO VARCHAR60, LINHASPAGINA INTEIRO, COLUNASPAGINA "
     u"INTEIRO, USUARIO VARCHAR10",
     u"PK_GREL_LAYOUTS", u"CODLAYOUT"},
    {u"GREL_LAYOUTS_QUERIES",
     u"CODLAYOUT INTEIRO NOT NULL, ABREVQUERY CHAR20 NOT NULL, CODQUERY NUMERICO",
     u"PK_GREL_LAYOUTS_QUERIES", u"CODLAYOUT,ABREVQUERY"},
    {u"GREL_LAYOUTS_FILTROS",
     u"CODLAYOUT INTEIRO NOT NULL, ABREVQUERY CHAR20 NOT NULL, CODFILTRO INTEIRO NOT NULL, RAMO "
     u"INTEIRO, PREDEF INTEIRO, TIPORELACAO VARCHAR2, CAMPOTABELA VARCHAR50, TIPOFILTRO INTEIRO, "
     u"TIPOPARAM1 INTEIRO, PARAMETRO1 VARCHAR50, TIPOPARAM2 INTEIRO, PARAMETRO2 VARCHAR50, "
     u"DESCRICAO VARCHAR250",
     u"PK_GREL_LAYOUTS_FILTROS", u"CODLAYOUT,ABREVQUERY,CODFILTRO"},
    {u"GREL_LAYOUTS_PARAM",
     u"CODLAYOUT INTEIRO NOT NULL, PARAMETRO CHAR20 NOT NULL, SEQUENCIA INTEIRO, TIPOPARAM "
     u"VARCHAR1, TAMANHO INTEIRO, DESCRICAO VARCHAR60, TABELALOOKUP VARCHAR20, CHAVELOOKUP "
     u"VARCHAR20, CAMPOLISTAGEM VARCHAR20",
     u"PK_GREL_LAYOUTS_PARAM", u"CODLAYOUT,PARAMETRO"},
    {u"GREL_LAYOUTS_BANDAS",
     u"CODLAYOUT INTEIRO NOT NULL, CODBANDA INTEIRO NOT NULL, CODBANDAPAI INTEIRO, TIPOBANDA "
     u"INTEIRO, IMPRIME VARCHAR1, ALTURABANDA INTEIRO, BORDASUP INTEIRO, BORDAINF INTEIRO",
     u"PK_GREL_LAYOUTS_BANDAS", u"CODLAYOUT,CODBANDA"},
    {u"GREL_LAYOUTS_BANDAS_CAMPOS",
     u"CODLAYOUT INTEIRO NOT NULL, CODBANDA INTEIRO NOT NULL, CODCAMPO INTEIRO NOT NULL, "
     u"ABREVQUERY VARCHAR20, CAMPO BLOB50, OPERACAO VARCHAR1, TIPO VARCHAR1, MASCARA VARCHAR30, "
     u"LINHA INTEIRO, COLUNA INTEIRO, ALTURA INTEIRO, LARGURA INTEIRO, ALINHAMENTO VARCHAR1",
     u"PK_GREL_LAYOUTS_BANDAS_CAMPOS", u"CODLAYOUT,CODBANDA,CODCAMPO"},
    {u"GREL_LAYOUTS_BANDAS_AGRUP",
     u"CODLAYOUT INTEIRO NOT NULL, CODBANDA INTEIRO NOT NULL, CODAGRUP INTEIRO NOT NULL, FORMULA "
     u"BLOB50",
     u"PK_GREL_LAYOUTS_BANDAS_AGRUP", u"CODLAYOUT,CODBANDA,CODAGRUP"},
    {u"GREL_AGRUP",
     u"CODAGRUP INTEIRO NOT NULL, DESCRICAO VARCHAR60, QUERYPRINCIPAL INTEIRO, USUARIO VARCHAR10",
     u"PK_GREL_AGRUP", u"CODAGRUP"},
    {u"GREL_AGRUP_QUERIES",
     u"CODAGRUP INTEIRO NOT NULL, ORDEMQUERY INTEIRO NOT NULL, OBRIGATORIO VARCHAR1, CODQUERY "
     u"INTEIRO, RELACAO VARCHAR250, ABREVQUERY VARCHAR20",
     u"PK_GREL_AGRUP_QUERIES", u"CODAGRUP,ORDEMQUERY"},
    {u"GREL_AGRUP_CAMPOS",
     u"CODAGRUP INTEIRO NOT NULL, ORDEMCAMPO INTEIRO NOT NULL, ABREVQUERY VARCHAR20, CAMPO "
     u"BLOB50, OPERACAO VARCHAR1, TIPO VARCHAR1, MASCARA VARCHAR30, TAMANHO INTEIRO, NOMECAMPO "
     u"VARCHAR20",
     u"PK_GREL_AGRUP_CAMPOS", u"CODAGRUP,ORDEMCAMPO"},
    {u"GREL_AGRUP_FILTROS",
     // Declared without NOT NULL at first; the key makes its columns required.
     u"CODAGRUP INTEIRO NOT NULL, ABREVQUERY CHAR20 NOT NULL, CODFILTRO INTEIRO NOT NULL, RAMO "
     u"INTEIRO, PREDEF INTEIRO, "
     u"TIPORELACAO VARCHAR2, CAMPOTABELA VARCHAR50, TIPOFILTRO INTEIRO, TIPOPARAM1 INTEIRO, "
     u"PARAMETRO1 VARCHAR50, TIPOPARAM2 INTEIRO, PARAMETRO2 VARCHAR50, DESCRICAO VARCHAR250",
     u"PK_GREL_AGRUP_FILTROS", u"CODAGRUP,ABREVQUERY,CODFILTRO"},
    {u"GREL_AGRUP_PARAM",
     u"CODAGRUP INTEIRO NOT NULL, PARAMETRO CHAR20 NOT NULL, SEQUENCIA INTEIRO, TIPOPARAM "
     u"VARCHAR1, TAMANHO INTEIRO, DESCRICAO VARCHAR60, TABELALOOKUP VARCHAR30, CHAVELOOKUP "
     u"VARCHAR30, CAMPOLISTAGEM VARCHAR30",
     u"PK_GREL_AGRUP_PARAM", u"CODAGRUP,PARAMETRO"},
};

struct TSemente
{
    const char16_t *Chave;
    const char16_t *Tabela;
    const char16_t *Campos;
    int CamposChave; ///< the first columns form the key
};

// Seeding sub-steps in the order they run after the tables.
const TSemente g_sementes[] = {
    {u"PREENCHENDO TABELA AUTO_CAMPOS", u"GREL_AUTO_CAMPOS",
     u"TABELA,CAMPO,TABELARELAC,CAMPORELAC,RELACAO,DESCRICAO", 4},
    {u"PREENCHENDO TABELA AUTO_FILTROS", u"GREL_AUTO_FILTROS",
     u"CODFILTRO,TABELA,CONDICAO,DESCRICAO,TABELARELAC,RELACAO", 1},
    {u"PREENCHENDO TABELA AUTO_RELACAO", u"GREL_AUTO_RELACAO", u"TABELA1,TABELA2,RELACAO", 2},
    {u"PREENCHENDO TABELA CAMPOS", u"GREL_CAMPOS", u"TABELA,CAMPO,DESCRICAO", 2},
    {u"PREENCHENDO TABELA TABELAS", u"GREL_TABELAS", u"TABELA,DESCRICAO", 1},
};

/// The rows of a built-in seed: one line each, columns split by tabs; an empty column is NULL.
QList<QStringList> linhasDaSemente(const QString &pTabela)
{
    QFile arquivo(u":/relatorios/"_s + pTabela + u".tsv"_s);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EBase(u"Dados iniciais não encontrados: "_s + pTabela);
    QList<QStringList> linhas;
    for (const QString &linha : QString::fromUtf8(arquivo.readAll()).split(u'\n'))
        if (!linha.isEmpty())
            linhas << linha.split(u'\t');
    return linhas;
}
} // namespace

void TAtualizaBaseDados::pAtualizaScriptTabelasRelatorios(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script Tabelas Relatorios"_s, TFormaErro::Mensagem,
                          [this] {
                              for (const TTabelaRelatorio &tabela : g_tabelasRelatorio)
                                  criaTabelaRelatorio(QString::fromUtf16(tabela.Nome),
                                                      QString::fromUtf16(tabela.Campos));
                              for (const TTabelaRelatorio &tabela : g_tabelasRelatorio)
                                  fbCriaConstraint(u"PK"_s, QString::fromUtf16(tabela.Chave),
                                                   QString::fromUtf16(tabela.CamposChave),
                                                   QString::fromUtf16(tabela.Nome));
                          });
    // A seed is tried only once the tables are there.
    if (FScriptPendente(pScript))
        return;
    for (const TSemente &semente : g_sementes) {
        const QString chave = QString::fromUtf16(semente.Chave);
        if (FScriptPendente(chave))
            preencheTabelaRelatorio(chave, true);
    }
}

void TAtualizaBaseDados::criaTabelaRelatorio(const QString &pTabela, const QString &pCampos)
{
    static const QRegularExpression tamanho(u"^V?A?R?CHAR(\\d+)$"_s);
    for (const QString &definicao : pCampos.split(u", "_s)) {
        const QStringList partes = definicao.split(u' ');
        const QString dominio = partes.at(1);
        // Text domains a database made before the report generator may lack.
        const QRegularExpressionMatch texto = tamanho.match(dominio);
        if (texto.hasMatch())
            fbAtualizaEstruturaDominio(dominio,
                                       (dominio.startsWith(u'V') ? u"VARCHAR("_s : u"CHAR("_s)
                                           + texto.captured(1) + u")"_s,
                                       QString());
        fbAtualizaCampo(pTabela, partes.at(0), dominio,
                        partes.size() > 2 ? u"NOT NULL"_s : QString(), QString());
    }
}

void TAtualizaBaseDados::preencheTabelaRelatorio(const QString &pScript, bool pGravar)
{
    const TSemente *semente = nullptr;
    for (const TSemente &s : g_sementes)
        if (pScript == QString::fromUtf16(s.Chave))
            semente = &s;
    Q_ASSERT_X(semente, "preencheTabelaRelatorio", "chave de semente desconhecida");
    const QString tabela = QString::fromUtf16(semente->Tabela);
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Mensagem, [&] {
        const QStringList campos = QString::fromUtf16(semente->Campos).split(u',');
        QStringList parametros;
        QStringList condicao;
        for (int i = 0; i < campos.size(); ++i) {
            parametros << u":P"_s + QString::number(i);
            if (i < semente->CamposChave)
                condicao << campos[i] + u" = :P"_s + QString::number(i);
        }
        // A row already there (a user's caption, an earlier partial run) is kept: the seed adds
        // only what is missing, so a run after a failure can finish the work.
        TQueryBdeDbExpress existe(vConexao);
        existe.SQL(u"SELECT COUNT(*) FROM "_s + identificadorSql(tabela) + u" WHERE "_s
                   + condicao.join(u" AND "_s));
        TQueryBdeDbExpress insere(vConexao);
        insere.SQL(u"INSERT INTO "_s + identificadorSql(tabela) + u" ("_s + campos.join(u',')
                   + u") VALUES ("_s + parametros.join(u',') + u")"_s);
        const auto atribui = [&](TQueryBdeDbExpress &pQuery, const QStringList &pLinha, int pAte) {
            for (int i = 0; i < pAte; ++i) {
                const QString valor = pLinha.value(i);
                const QString nome = u"P"_s + QString::number(i);
                if (valor.isEmpty())
                    pQuery.ParamByName(nome).Value(QVariant());
                else if (campos[i] == u"CODFILTRO"_s)
                    pQuery.ParamByName(nome).AsInteger(valor.toInt());
                else
                    pQuery.ParamByName(nome).AsString(valor);
            }
        };
        IniciaTransacao();
        for (const QStringList &linha : linhasDaSemente(tabela)) {
            atribui(existe, linha, semente->CamposChave);
            existe.Open();
            const bool presente = existe.Fields(0).AsInteger() > 0;
            existe.Close();
            if (presente)
                continue;
            atribui(insere, linha, static_cast<int>(campos.size()));
            insere.ExecSql();
        }
        ConfirmaTransacao();
    });
}

void TAtualizaBaseDados::adicionaCamposHistoricos(std::span<const TCampoHistorico> pCampos,
                                                  const std::optional<QStringList> &pTabelasNovas)
{
    for (const TCampoHistorico &campo : pCampos) {
        const QString tabela = QString::fromUtf16(campo.Tabela);
        const QString nome = QString::fromUtf16(campo.Campo);
        if (pTabelasNovas && !pTabelasNovas->contains(tabela)
            && !VerificaExistencia(QString(), tabela, 1))
            continue;
        // A column of the table's key keeps its type: the engine retypes no key column.
        if (VerificaExistencia(nome, tabela, 2) && chaveContem(tabela, nome))
            continue;
        fbGaranteCampo(tabela, nome, QString::fromUtf16(campo.Dominio),
                       campo.NotNull ? TNulidade::NotNull : TNulidade::Manter,
                       QString::fromUtf16(campo.Padrao));
    }
}

bool TAtualizaBaseDados::chaveContem(const QString &pTabela, const QString &pCampos)
{
    const std::optional<TConstraint> chave =
        TConstraintDao(vConexao).getConstraint(pTabela, TpConstraint::tpPrimaryKey);
    if (!chave)
        return false;
    for (const QString &campo : pCampos.split(u','))
        if (!chave->CamposLista.contains(campo.trimmed().toUpper()))
            return false;
    return true;
}

void TAtualizaBaseDados::tentaEmTransacaoPropria(const std::function<void()> &pBloco)
{
    const quint64 alheia = TransacaoAberta();
    try {
        IniciaTransacao();
        pBloco();
        ConfirmaTransacao();
    } catch (const std::exception &) {
        EncerraTransacaoDesde(alheia, false);
    }
}
