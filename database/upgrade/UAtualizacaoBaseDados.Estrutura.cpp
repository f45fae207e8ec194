// The structure check of TAtualizacaoBaseDados against the data dictionary. The catalogue is read
// once per try and compared in memory, so the upgrade operations run only for what really differs;
// a table the database lacks is created whole, in one statement with its descriptions. A text
// column the database holds wider than the dictionary is never narrowed: it keeps its data and is
// only reported.
#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "database/dicionario/uMetaDataReader.h"
#include "platform/EBase.h"
#include "platform/db/FbComando.h"
#include "platform/db/FbConexao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {
struct TColunaCatalogo
{
    QString Dominio;
    bool NotNull = false;
    QString Descricao;
};

struct TTabelaCatalogo
{
    QString Descricao;
    std::map<QString, TColunaCatalogo> Colunas;
    QString NomePK;
    QStringList CamposPK;
    QString NomeUnica;
};

QStringList listaCampos(const QString &pCampos)
{
    QStringList campos;
    for (const QString &campo : pCampos.split(u','))
        if (!campo.trimmed().isEmpty())
            campos << campo.trimmed().toUpper();
    return campos;
}

/// Each row of pSql, its columns trimmed (NULL as empty).
template <class F> void porLinha(TFbConexao &pConexao, const QString &pSql, F &&pLinha)
{
    TFbComando comando(pConexao);
    comando.DefineSql(pSql);
    comando.Executa();
    for (; !comando.Eof(); comando.Proximo()) {
        QStringList colunas;
        for (int i = 0; i < comando.QuantidadeCampos(); ++i)
            colunas << (comando.Campo(i).IsNull() ? QString()
                                                  : comando.Campo(i).AsString().trimmed());
        pLinha(colunas);
    }
}

const QString g_segmentos = u"(SELECT LIST(TRIM(S.RDB$FIELD_NAME), ',') FROM (SELECT "
                            u"S2.RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS S2 "
                            u"WHERE S2.RDB$INDEX_NAME = %1 ORDER BY S2.RDB$FIELD_POSITION) S)"_s;

/// A text column of pAtual wider than pDicionario: narrowing it would cut or refuse data that the
/// database holds.
bool maisLargaQueODicionario(const std::map<QString, int> &pLarguras, const QString &pAtual,
                             const QString &pDicionario)
{
    const auto atual = pLarguras.find(pAtual);
    const auto dicionario = pLarguras.find(pDicionario);
    return atual != pLarguras.end() && dicionario != pLarguras.end()
           && atual->second > dicionario->second;
}

/// A name given by the dictionary or the database unless it is empty or the standard one, in
/// which case the standard one in upper case.
QString nomeRestricao(const QString &pExistente, const QString &pPrefixo, const QString &pTabela)
{
    if (pExistente.isEmpty() || pExistente.compare(pPrefixo + pTabela, Qt::CaseInsensitive) == 0)
        return (pPrefixo + pTabela).toUpper();
    return pExistente;
}
} // namespace

struct TAtualizacaoBaseDados::TCatalogo
{
    std::map<QString, TTabelaCatalogo> Tabelas;
    std::set<QString> Dominios;
    /// Character length of every text domain, the engine's own (RDB$n) included.
    std::map<QString, int> LargurasTexto;
    std::set<QString> Restricoes;
    std::map<QString, QStringList> Indices;

    explicit TCatalogo(TFbConexao &pConexao)
    {
        porLinha(pConexao,
                 u"SELECT RDB$RELATION_NAME, RDB$DESCRIPTION FROM RDB$RELATIONS "
                 u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"_s,
                 [&](const QStringList &c) { Tabelas[c[0]].Descricao = c[1]; });
        porLinha(
            pConexao,
            u"SELECT RF.RDB$RELATION_NAME, RF.RDB$FIELD_NAME, RF.RDB$FIELD_SOURCE, "
            u"COALESCE(RF.RDB$NULL_FLAG, 0), "
            u"RF.RDB$DESCRIPTION FROM RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R "
            u"ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0"_s,
            [&](const QStringList &c) {
                Tabelas[c[0]].Colunas[c[1]] = {c[2], c[3] == u"1"_s, c[4]};
            });
        porLinha(pConexao,
                 u"SELECT RDB$FIELD_NAME FROM RDB$FIELDS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                 u"AND RDB$FIELD_NAME NOT STARTING WITH 'RDB$'"_s,
                 [&](const QStringList &c) { Dominios.insert(c[0]); });
        // 14 CHAR, 37 VARCHAR.
        porLinha(pConexao,
                 u"SELECT RDB$FIELD_NAME, COALESCE(RDB$CHARACTER_LENGTH, RDB$FIELD_LENGTH) "
                 u"FROM RDB$FIELDS WHERE RDB$FIELD_TYPE IN (14, 37)"_s,
                 [&](const QStringList &c) { LargurasTexto[c[0]] = c[1].toInt(); });
        porLinha(pConexao,
                 u"SELECT RC.RDB$CONSTRAINT_NAME, RC.RDB$CONSTRAINT_TYPE, RC.RDB$RELATION_NAME, "_s
                     + g_segmentos.arg(u"RC.RDB$INDEX_NAME"_s)
                     + u" FROM RDB$RELATION_CONSTRAINTS RC"_s,
                 [&](const QStringList &c) {
                     Restricoes.insert(c[0]);
                     if (c[1] == u"PRIMARY KEY"_s) {
                         Tabelas[c[2]].NomePK = c[0];
                         Tabelas[c[2]].CamposPK = listaCampos(c[3]);
                     } else if (c[1] == u"UNIQUE"_s) {
                         Tabelas[c[2]].NomeUnica = c[0];
                     }
                 });
        porLinha(pConexao,
                 u"SELECT I.RDB$INDEX_NAME, "_s + g_segmentos.arg(u"I.RDB$INDEX_NAME"_s)
                     + u" FROM RDB$INDICES I WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0"_s,
                 [&](const QStringList &c) { Indices[c[0]] = listaCampos(c[1]); });
    }
};

struct TAtualizacaoBaseDados::TAcaoEstrutura
{
    enum class TTipo {
        Tabela,
        CriaTabela,
        Campo,
        DescricaoTabela,
        DescricaoCampo,
        PK,
        UNQ,
        FK,
        Indice,
        ColunaMaisLarga ///< left as it is: the database holds it wider than the dictionary
    };
    TAcaoEstrutura(TTipo pTipo, QString pTabela, QString pNome = {}, QString pCampos = {})
        : Tipo(pTipo)
        , Tabela(std::move(pTabela))
        , Nome(std::move(pNome))
        , Campos(std::move(pCampos))
    {}
    /// A column: added, corrected, or one of a table created whole.
    static TAcaoEstrutura Coluna(const QString &pTabela, const QString &pDescricaoTabela,
                                 const QString &pNome, const QString &pDominio, bool pNotNull,
                                 const QString &pDefault, const QString &pDescricao)
    {
        TAcaoEstrutura acao(TTipo::Campo, pTabela, pNome);
        acao.DescricaoTabela = pDescricaoTabela;
        acao.Dominio = pDominio;
        acao.NotNull = pNotNull ? u"NOT NULL"_s : QString();
        acao.Default = pDefault;
        acao.Descricao = pDescricao;
        return acao;
    }

    TTipo Tipo;
    QString Tabela;
    QString Nome; ///< column, constraint or index
    QString Campos;
    QString DescricaoTabela;
    QString Dominio;
    QString DominioDicionario; ///< of a column kept wider
    QString NotNull;
    QString Default;
    QString Descricao;
    QString TabelaReferencia;
    QString CamposReferencia;
    /// The columns of a table created whole.
    std::vector<TAcaoEstrutura> Colunas;

    QString Texto() const
    {
        static const char *const tipos[] = {"",
                                            "tabela",
                                            "coluna",
                                            "descrição da tabela",
                                            "descrição da coluna",
                                            "chave primária",
                                            "chave única",
                                            "chave estrangeira",
                                            "índice",
                                            "coluna mais larga que o dicionário"};
        QString texto = QString::fromUtf8(tipos[int(Tipo)]) + u" "_s + Tabela;
        if (!Nome.isEmpty())
            texto += u"."_s + Nome;
        if (!Campos.isEmpty())
            texto += u" ("_s + Campos + u")"_s;
        if (Tipo == TTipo::ColunaMaisLarga)
            texto += u" ("_s + Dominio + u", no dicionário "_s + DominioDicionario + u")"_s;
        return texto;
    }
};

QString TAtualizacaoBaseDados::PExtraiMetadataXML()
{
    QTemporaryFile arquivo(QDir::tempPath() + u"/METADATA-XXXXXX.XML"_s);
    arquivo.setAutoRemove(false);
    QFile recurso(u":/XMLMETADATA"_s);
    if (!recurso.open(QIODevice::ReadOnly))
        throw EBase(u"O dicionário de dados não está no programa."_s);
    if (!arquivo.open() || arquivo.write(recurso.readAll()) != recurso.size() || !arquivo.flush()) {
        const QString caminho = arquivo.fileName();
        arquivo.close();
        QFile::remove(caminho);
        throw EBase(u"Não foi possível gravar o dicionário de dados em "_s + caminho + u"."_s);
    }
    return arquivo.fileName();
}

// A table the database lacks: one statement with every column whose domain exists (and the key
// when all its columns are among them), then the others alone. True when the key goes along.
bool TAtualizacaoBaseDados::planejaTabelaNova(const TXMLTabelaType &tabela,
                                              const QStringList &camposPK,
                                              const std::set<QString> &pDominios,
                                              std::vector<TAcaoEstrutura> &acoes)
{
    using TTipo = TAcaoEstrutura::TTipo;
    const QString nome = tabela.Nome();
    const IXMLCamposType campos = tabela.Campos();
    bool pkNaCriacao = false;
    TAcaoEstrutura cria(TTipo::CriaTabela, nome);
    cria.DescricaoTabela = tabela.Descricao().trimmed();
    std::vector<TAcaoEstrutura> semDominio;
    for (int i = 0; i < campos.Count(); ++i) {
        const IXMLCampoType campo = campos.Campo(i);
        const QString nomeCampo = campo.Nome().trimmed().toUpper();
        const QString dominio = campo.Dominio().trimmed().toUpper();
        const bool notNull = campo.Obrigatorio() == u"S"_s || camposPK.contains(nomeCampo);
        TAcaoEstrutura coluna =
            TAcaoEstrutura::Coluna(nome, {}, nomeCampo, dominio, notNull, campo.Valor_Defaut(),
                                   campo.Descricao().trimmed());
        // A column of a missing domain goes alone, so that only it is reported.
        (pDominios.count(dominio) ? cria.Colunas : semDominio).push_back(std::move(coluna));
    }
    // The key goes into the new table's statement: a table made now has no integration
    // triggers to rewrite, and one statement is cheaper than two.
    const bool pkCompleta =
        std::all_of(camposPK.begin(), camposPK.end(), [&](const QString &pCampo) {
            return std::any_of(
                cria.Colunas.begin(), cria.Colunas.end(),
                [&](const TAcaoEstrutura &pColuna) { return pColuna.Nome == pCampo; });
        });
    if (!cria.Colunas.empty()) {
        if (!camposPK.isEmpty() && pkCompleta) {
            cria.Nome = (u"PK_"_s + nome).toUpper();
            cria.Campos = camposPK.join(u',');
            pkNaCriacao = true;
        }
        acoes.push_back(std::move(cria));
    }
    for (TAcaoEstrutura &coluna : semDominio)
        acoes.push_back(std::move(coluna));
    return pkNaCriacao;
}

std::vector<TAtualizacaoBaseDados::TAcaoEstrutura>
TAtualizacaoBaseDados::planejaEstrutura(const QString &pArquivo)
{
    const TCatalogo catalogo(vConexao);
    const IXMLDicionarioDeDadosType dicionario = uMetaDataReader::LoadDicionarioDeDados(pArquivo);
    const IXMLTabelasType tabelas = dicionario.Tabelas();
    std::vector<TAcaoEstrutura> acoes;
    using TTipo = TAcaoEstrutura::TTipo;
    for (int t = 0; t < tabelas.Count(); ++t) {
        const IXMLTabelaType tabela = tabelas.Tabela(t);
        const QString nome = tabela.Nome();
        const QString nomeCatalogo = nome.toUpper();
        const auto existente = catalogo.Tabelas.find(nomeCatalogo);
        const TTabelaCatalogo vazia;
        const TTabelaCatalogo &cat =
            existente == catalogo.Tabelas.end() ? vazia : existente->second;

        QStringList camposPK;
        const IXMLPKType pk = tabela.PK();
        for (int i = 0; i < pk.Count(); ++i)
            camposPK << pk.Campo(i).Nome().trimmed().toUpper();
        QStringList camposUnicos;
        const IXMLUNQSType unicas = tabela.UNQS();
        for (int i = 0; i < unicas.Count(); ++i)
            camposUnicos << listaCampos(unicas.UNQ(i).Campos());
        // Key columns are matched by whole name: ID is not a column of "CODEMPRESA,IDCAIXA".
        const bool temPK = !camposPK.isEmpty() && !cat.NomePK.isEmpty();
        const bool temUnica = !camposUnicos.isEmpty() && !cat.NomeUnica.isEmpty();

        const IXMLCamposType campos = tabela.Campos();
        bool pkNaCriacao = false;
        acoes.emplace_back(TTipo::Tabela, nome); // only shows the table in the progress
        if (existente == catalogo.Tabelas.end()) {
            pkNaCriacao = planejaTabelaNova(tabela, camposPK, catalogo.Dominios, acoes);
        } else {
            if (!tabela.Descricao().trimmed().isEmpty()
                && tabela.Descricao().trimmed() != cat.Descricao) {
                TAcaoEstrutura descricao(TTipo::DescricaoTabela, nome);
                descricao.DescricaoTabela = tabela.Descricao().trimmed();
                acoes.push_back(std::move(descricao));
            }
            for (int i = 0; i < campos.Count(); ++i) {
                const IXMLCampoType campo = campos.Campo(i);
                const QString nomeCampo = campo.Nome().trimmed().toUpper();
                const QString dominio = campo.Dominio().trimmed().toUpper();
                const bool notNull = campo.Obrigatorio() == u"S"_s;
                const auto coluna = cat.Colunas.find(nomeCampo);
                const bool existe = coluna != cat.Colunas.end();
                const bool protegida = existe
                                       && ((temPK && camposPK.contains(nomeCampo))
                                           || (temUnica && camposUnicos.contains(nomeCampo)));
                const bool difere = !existe || coluna->second.Dominio != dominio
                                    || !catalogo.Dominios.count(dominio)
                                    || coluna->second.NotNull != notNull;
                const bool maisLarga = existe
                                       && maisLargaQueODicionario(catalogo.LargurasTexto,
                                                                  coluna->second.Dominio, dominio);
                if (!protegida && maisLarga) {
                    TAcaoEstrutura mantida(TTipo::ColunaMaisLarga, nome, nomeCampo);
                    mantida.Dominio = coluna->second.Dominio;
                    mantida.DominioDicionario = dominio;
                    acoes.push_back(std::move(mantida));
                    // Only the flag follows the dictionary, on the column's own domain.
                    if (coluna->second.NotNull != notNull
                        && catalogo.Dominios.count(coluna->second.Dominio))
                        acoes.push_back(TAcaoEstrutura::Coluna(
                            nome, tabela.Descricao().trimmed(), nomeCampo, coluna->second.Dominio,
                            notNull, campo.Valor_Defaut(), campo.Descricao().trimmed()));
                } else if (!protegida && difere) {
                    acoes.push_back(TAcaoEstrutura::Coluna(
                        nome, tabela.Descricao().trimmed(), nomeCampo, dominio, notNull,
                        campo.Valor_Defaut(), campo.Descricao().trimmed()));
                } else if (!campo.Descricao().trimmed().isEmpty()
                           && campo.Descricao().trimmed() != coluna->second.Descricao) {
                    TAcaoEstrutura descricao(TTipo::DescricaoCampo, nome, nomeCampo);
                    descricao.Descricao = campo.Descricao().trimmed();
                    acoes.push_back(std::move(descricao));
                }
            }
        }

        if (!camposPK.isEmpty() && !pkNaCriacao) {
            const QString nomePK = nomeRestricao(cat.NomePK, u"PK_"_s, nome);
            if (cat.NomePK != nomePK || cat.CamposPK != camposPK)
                acoes.emplace_back(TTipo::PK, nome, nomePK, camposPK.join(u','));
        }
        QString nomeUnica = cat.NomeUnica;
        for (int i = 0; i < unicas.Count(); ++i) {
            nomeUnica = nomeRestricao(nomeUnica, u"UNQ_"_s, nome);
            // The columns of an existing unique constraint are never compared.
            if (!catalogo.Restricoes.count(nomeUnica))
                acoes.emplace_back(TTipo::UNQ, nome, nomeUnica, unicas.UNQ(i).Campos());
        }
        const IXMLFKSType fks = tabela.FKS();
        for (int i = 0; i < fks.Count() && !vSysIntegracao; ++i) {
            const IXMLFKType fk = fks.FK(i);
            if (catalogo.Restricoes.count(fk.Nome().trimmed().toUpper()))
                continue;
            TAcaoEstrutura chave(TTipo::FK, nome, fk.Nome(), fk.Campos());
            chave.TabelaReferencia = fk.Tabela();
            chave.CamposReferencia = fk.FKCampos();
            acoes.push_back(std::move(chave));
        }
        const IXMLIndicesType indices = tabela.Indices();
        for (int i = 0; i < indices.Count(); ++i) {
            const IXMLIndiceType indice = indices.Indice(i);
            const auto atual = catalogo.Indices.find(indice.Nome().trimmed().toUpper());
            if (atual == catalogo.Indices.end() || atual->second != listaCampos(indice.Campos()))
                acoes.emplace_back(TTipo::Indice, nome, indice.Nome(), indice.Campos());
        }
    }
    return acoes;
}

namespace {
QString definicaoColuna(const QString &pNome, const QString &pDominio, const QString &pDefault,
                        bool pNotNull)
{
    QString definicao = identificadorSql(pNome) + u" "_s + identificadorSql(pDominio);
    if (!pDefault.trimmed().isEmpty())
        definicao += u" DEFAULT "_s + literalSql(pDefault);
    if (pNotNull)
        definicao += u" NOT NULL"_s;
    return definicao;
}
} // namespace

void TAtualizacaoBaseDados::criaTabela(const TAcaoEstrutura &pAcao)
{
    const QString tabela = identificadorSql(pAcao.Tabela);
    QStringList colunas;
    for (const TAcaoEstrutura &coluna : pAcao.Colunas)
        colunas << definicaoColuna(coluna.Nome, coluna.Dominio, coluna.Default,
                                   !coluna.NotNull.isEmpty());
    QString chave;
    if (!pAcao.Campos.isEmpty())
        chave = u", CONSTRAINT "_s + identificadorSql(pAcao.Nome) + u" PRIMARY KEY ("_s
                + camposDaLista(pAcao.Campos).join(u',') + u")"_s;
    try {
        IniciaTransacao(1);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"CREATE TABLE "_s + tabela + u" ("_s + colunas.join(u", "_s) + chave + u")"_s);
        qry.ExecSql();
        if (!pAcao.DescricaoTabela.isEmpty()) {
            qry.SQL(u"COMMENT ON TABLE "_s + tabela + u" IS "_s
                    + literalSql(pAcao.DescricaoTabela));
            qry.ExecSql();
        }
        for (const TAcaoEstrutura &coluna : pAcao.Colunas) {
            if (coluna.Descricao.isEmpty())
                continue;
            qry.SQL(u"COMMENT ON COLUMN "_s + tabela + u"."_s + identificadorSql(coluna.Nome)
                    + u" IS "_s + literalSql(coluna.Descricao));
            qry.ExecSql();
        }
        ConfirmaTransacao(1);
        return;
    } catch (const std::exception &) {
        // One column the engine refuses must not cost the table its other columns: they go one by
        // one, and only the failing one is reported.
        CancelaTransacao(1);
    }
    bool criada = false;
    for (const TAcaoEstrutura &coluna : pAcao.Colunas) {
        try {
            if (!criada) {
                // The first column with its default and flag, which a table made from a bare
                // column would lose.
                registrando(u"fbAtualizaEstruturaTabela TAB:"_s + pAcao.Tabela + u" CAMP:"_s
                                + coluna.Nome,
                            [&] {
                                executaNaTransacao(u"CREATE TABLE "_s + tabela + u" ("_s
                                                   + colunas.first() + u")"_s);
                            });
                criada = true;
                VerificaDescricaoTabela(pAcao.Tabela, pAcao.DescricaoTabela);
                VerificaDescricaoCampo(coluna.Nome, pAcao.Tabela, coluna.Descricao);
            } else {
                fbAtualizaCampo(pAcao.Tabela, coluna.Nome, coluna.Dominio, coluna.NotNull,
                                coluna.Default, pAcao.DescricaoTabela, coluna.Descricao);
            }
        } catch (const std::exception &) {
            // Reported by the operation; the next column goes on.
        }
        colunas.removeFirst();
    }
    if (criada && !pAcao.Campos.isEmpty())
        fbAtualizaEstruturaConstraint(u"PK"_s, pAcao.Nome, pAcao.Campos, pAcao.Tabela, QString(),
                                      QString(), true);
}

void TAtualizacaoBaseDados::aplica(const TAcaoEstrutura &pAcao)
{
    using TTipo = TAcaoEstrutura::TTipo;
    switch (pAcao.Tipo) {
    case TTipo::Tabela:
        InformaProgresso(u"Validando Estrutura: "_s + pAcao.Tabela, 0);
        break;
    case TTipo::CriaTabela:
        criaTabela(pAcao);
        break;
    case TTipo::Campo:
        fbAtualizaCampo(pAcao.Tabela, pAcao.Nome, pAcao.Dominio, pAcao.NotNull, pAcao.Default,
                        pAcao.DescricaoTabela, pAcao.Descricao);
        break;
    case TTipo::DescricaoTabela:
        VerificaDescricaoTabela(pAcao.Tabela, pAcao.DescricaoTabela);
        break;
    case TTipo::DescricaoCampo:
        VerificaDescricaoCampo(pAcao.Nome, pAcao.Tabela, pAcao.Descricao);
        break;
    case TTipo::PK:
        fbAtualizaEstruturaConstraint(u"PK"_s, pAcao.Nome, pAcao.Campos, pAcao.Tabela, QString(),
                                      QString(), true);
        break;
    case TTipo::UNQ:
        fbAtualizaEstruturaConstraint(u"UNQ"_s, pAcao.Nome, pAcao.Campos, pAcao.Tabela, QString(),
                                      QString(), true);
        break;
    case TTipo::FK:
        fbAtualizaEstruturaConstraint(u"FK"_s, pAcao.Nome, pAcao.Campos, pAcao.Tabela,
                                      pAcao.CamposReferencia, pAcao.TabelaReferencia, true);
        break;
    case TTipo::Indice:
        fbAtualizaEstruturaIndex(pAcao.Nome, pAcao.Tabela, pAcao.Campos, false, false);
        break;
    case TTipo::ColunaMaisLarga:
        InformaProgresso(pAcao.Texto(), 1);
        break;
    }
}

namespace {
/// The dictionary file of one check: the one given, or the built-in one written out and removed
/// at the end, also after a failure.
class TArquivoDicionario
{
public:
    TArquivoDicionario(const QString &pDado, const std::function<QString()> &pExtrai)
        : m_temporario(pDado.isEmpty())
        , m_caminho(m_temporario ? pExtrai() : pDado)
    {}
    ~TArquivoDicionario()
    {
        if (m_temporario)
            QFile::remove(m_caminho);
    }
    TArquivoDicionario(const TArquivoDicionario &) = delete;
    TArquivoDicionario &operator=(const TArquivoDicionario &) = delete;
    const QString &Caminho() const { return m_caminho; }

private:
    bool m_temporario;
    QString m_caminho;
};
} // namespace

void TAtualizacaoBaseDados::PValidaEstruturaMetadata()
{
    try {
        const TArquivoDicionario arquivo(m_arquivoDicionario,
                                         [this] { return PExtraiMetadataXML(); });
        QString tabelaComFalha;
        for (const TAcaoEstrutura &acao : planejaEstrutura(arquivo.Caminho())) {
            if (acao.Tabela == tabelaComFalha)
                continue;
            // A table that fails keeps its report and is left for the next try; the other tables
            // are not held back by it.
            try {
                aplica(acao);
            } catch (const std::exception &e) {
                RegistraErro(u"Validação Estrutura"_s, u"Falha na validação: "_s + mensagemDe(e));
                tabelaComFalha = acao.Tabela;
            }
        }
    } catch (const std::exception &e) {
        RegistraErro(u"Validação Estrutura"_s, u"Falha na validação: "_s + mensagemDe(e));
    }
}

QStringList TAtualizacaoBaseDados::DiferencasEstrutura()
{
    const TArquivoDicionario arquivo(m_arquivoDicionario, [this] { return PExtraiMetadataXML(); });
    QStringList diferencas;
    for (const TAcaoEstrutura &acao : planejaEstrutura(arquivo.Caminho()))
        if (acao.Tipo != TAcaoEstrutura::TTipo::Tabela)
            diferencas << acao.Texto();
    return diferencas;
}
