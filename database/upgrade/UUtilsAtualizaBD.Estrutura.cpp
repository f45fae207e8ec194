// Structure operations of TUtilsAtualizaBD: each asks the catalogue first and issues DDL only for
// what is missing or different. The engine keeps its catalogue read-only, so domain, nullability
// and descriptions change through DDL; a change the engine refuses is reported, never forced.
#include "database/upgrade/UUtilsAtualizaBD.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {
const QString g_notNullEstrutura = u"NOT NULL"_s;

bool pedeNotNull(const QString &pNotNull)
{
    return pNotNull.trimmed().toUpper() == g_notNullEstrutura;
}

const QString g_eventos[] = {u"BEFORE INSERT"_s, u"AFTER INSERT"_s,  u"BEFORE UPDATE"_s,
                             u"AFTER UPDATE"_s,  u"BEFORE DELETE"_s, u"AFTER DELETE"_s};

/// A trigger body as stored, without the "AS" that opens it.
QString corpoGravado(const QString &pFonte)
{
    QString fonte = pFonte.trimmed();
    if (fonte.left(2).compare(u"AS"_s, Qt::CaseInsensitive) == 0
        && (fonte.size() == 2 || fonte.at(2).isSpace()))
        fonte = fonte.mid(2).trimmed();
    return fonte;
}
} // namespace

bool TUtilsAtualizaBD::fbAtualizaCampo(const QString &pTabela, const QString &pCampo,
                                       const QString &pDominio, const QString &pNotNull,
                                       const QString &pDefault, const QString &pDescricaoTabela,
                                       const QString &pDescricaoCampo)
{
    return fbAtualizaEstruturaCampo(pTabela, pCampo, pDominio, pNotNull, pDefault, true,
                                    pDescricaoTabela, pDescricaoCampo);
}

bool TUtilsAtualizaBD::fbAtualizaEstruturaCampo(const QString &pTabela, const QString &pCampo,
                                                const QString &pDominio, const QString &pNotNull,
                                                const QString &pDefault, bool pAtualizaNotNull,
                                                const QString &pDescricaoTabela,
                                                const QString &pDescricaoCampo)
{
    InformaProgresso(u"Campo: "_s + pCampo + u" Tabela: "_s + pTabela, 1);
    const QString contexto = u"fbAtualizaEstruturaCampo TAB:"_s + pTabela + u" CAMP:"_s + pCampo;
    bool resultado = true;
    registrando(u"AtualizaEstruturaCampo:"_s + pTabela + u"|"_s + pCampo, [&] {
        const QString tabela = identificadorSql(pTabela);
        const QString campo = identificadorSql(pCampo);
        const QString dominio = identificadorSql(pDominio);
        const bool notNull = pedeNotNull(pNotNull);
        const bool tabelaExiste = VerificaExistencia(QString(), tabela, 1);
        if (tabelaExiste)
            VerificaDescricaoTabela(tabela, pDescricaoTabela);
        // Also before a new table: its creation would otherwise fail on the missing domain.
        if (!VerificaExistencia(dominio, QString(), 0)) {
            InformaProgresso(
                u"Dominio Não Existe \""_s + pDominio + u"\". Atualizações serão canceladas"_s, 1);
            RegistraErro(u"fbAtualizaEstruturaCampo"_s,
                         u"Exceção: Dominio não existe "_s + pDominio);
            resultado = false;
            return;
        }
        if (!tabelaExiste) {
            // A new table has no rows, so there is no default to write into them.
            fbAtualizaEstruturaTabela(tabela, campo, dominio, pNotNull);
            return;
        }
        auto preencheNulos = [&] {
            if (pDefault.isEmpty())
                return;
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u" SELECT COUNT(*) QTD FROM "_s + tabela + u" WHERE "_s + campo
                    + u" IS NULL"_s);
            qry.Open();
            if (qry.FieldByName(u"QTD"_s).AsLargeInt() >= 1)
                fbAtualizaDados(u"A"_s, tabela, campo + u" = :PDEFAULT"_s,
                                TCondicao(campo + u" IS NULL"_s).Valor(u"PDEFAULT"_s, pDefault));
        };
        bool alterado = false;
        bool faltaNotNull = false; // set after the rows got the default: the engine checks them
        if (VerificaExistencia(campo, tabela, 2)) {
            const QString atual = RetornaTipoCampo(tabela, campo);
            const bool ehNotNull = VerificaExistencia(campo, tabela, 8);
            if (atual != dominio) {
                gsObtemValor = atual;
                registrando(contexto, [&] {
                    executaNaTransacao(u"ALTER TABLE "_s + tabela + u" ALTER "_s + campo
                                       + u" TYPE "_s + dominio);
                });
                alterado = true;
            } else if (notNull != ehNotNull && pAtualizaNotNull) {
                if (notNull)
                    faltaNotNull = true;
                else
                    fbAtualizaNotNull(tabela, campo, pNotNull);
                alterado = true;
            }
        } else {
            const bool comDefault = !pDefault.trimmed().isEmpty();
            QString sql = u"ALTER TABLE "_s + tabela + u" ADD "_s + campo + u" "_s + dominio;
            if (comDefault)
                sql += u" DEFAULT "_s + literalSql(pDefault);
            // Without a DEFAULT clause the engine refuses a NOT NULL column on a table with rows:
            // the column comes nullable, gets the default, then the flag.
            if (notNull && (comDefault || pDefault.isEmpty()))
                sql += u" "_s + g_notNullEstrutura;
            else if (notNull)
                faltaNotNull = true;
            registrando(contexto, [&] { executaNaTransacao(sql); });
            alterado = true;
        }
        VerificaDescricaoCampo(campo, tabela, pDescricaoCampo);
        if (alterado)
            preencheNulos();
        if (faltaNotNull)
            fbAtualizaNotNull(tabela, campo, g_notNullEstrutura);
    });
    return resultado;
}

namespace {
/// A domain as the catalogue holds it (RDB$FIELDS).
struct TTipoDominio
{
    int Tipo = 0;
    int SubTipo = 0;
    int Escala = 0;
    int Largura = 0; ///< characters of a text
};

std::optional<TTipoDominio> tipoDoDominio(TFbConexao &pConexao, const QString &pDominio)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT RDB$FIELD_TYPE, COALESCE(RDB$FIELD_SUB_TYPE, 0), COALESCE(RDB$FIELD_SCALE, "
            u"0), COALESCE(RDB$CHARACTER_LENGTH, 0) FROM RDB$FIELDS WHERE RDB$FIELD_NAME = "
            u":DOMINIO"_s);
    qry.ParamByName(u"DOMINIO"_s).AsString(pDominio.trimmed().toUpper());
    qry.Open();
    if (qry.IsEmpty())
        return std::nullopt;
    return TTipoDominio{qry.Fields(0).AsInteger(), qry.Fields(1).AsInteger(),
                        qry.Fields(2).AsInteger(), qry.Fields(3).AsInteger()};
}

// RDB$FIELD_TYPE codes.
constexpr int g_smallint = 7, g_integer = 8, g_float = 10, g_date = 12, g_char = 14,
              g_bigint = 16, g_double = 27, g_timestamp = 35, g_varchar = 37, g_blob = 261;

bool colunaDaChavePrimaria(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS RC JOIN RDB$INDEX_SEGMENTS S ON "
            u"S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
            u"AND RC.RDB$RELATION_NAME = :TABELA AND S.RDB$FIELD_NAME = :CAMPO"_s);
    qry.ParamByName(u"TABELA"_s).AsString(pTabela.trimmed().toUpper());
    qry.ParamByName(u"CAMPO"_s).AsString(pCampo.trimmed().toUpper());
    qry.Open();
    return qry.Fields(0).AsInteger() > 0;
}

int larguraInteiro(int pTipo)
{
    switch (pTipo) {
    case g_smallint:
        return 2;
    case g_integer:
        return 4;
    case g_bigint:
        return 8;
    default:
        return 0;
    }
}
} // namespace

bool TUtilsAtualizaBD::FAlteracaoSemPerda(const QString &pAtual, const QString &pNovo)
{
    const std::optional<TTipoDominio> atual = tipoDoDominio(vConexao, pAtual);
    const std::optional<TTipoDominio> novo = tipoDoDominio(vConexao, pNovo);
    if (!atual || !novo || atual->Tipo == g_blob || novo->Tipo == g_blob)
        return false;
    const auto texto = [](int pTipo) { return pTipo == g_char || pTipo == g_varchar; };
    if (texto(atual->Tipo) || texto(novo->Tipo))
        // VARCHAR to CHAR would pad every stored value with blanks.
        return texto(atual->Tipo) && texto(novo->Tipo) && novo->Largura >= atual->Largura
               && !(atual->Tipo == g_varchar && novo->Tipo == g_char);
    if (atual->Tipo == novo->Tipo)
        return atual->Escala == novo->Escala;
    const int inteiroAtual = larguraInteiro(atual->Tipo);
    const int inteiroNovo = larguraInteiro(novo->Tipo);
    if (inteiroAtual > 0 && inteiroNovo > 0)
        return inteiroNovo > inteiroAtual && atual->Escala == novo->Escala;
    // A double holds every 32-bit integer exactly, not every 64-bit one.
    if (novo->Tipo == g_double)
        return atual->Tipo == g_float || (inteiroAtual > 0 && inteiroAtual <= 4);
    return atual->Tipo == g_date && novo->Tipo == g_timestamp;
}

bool TUtilsAtualizaBD::fbGaranteCampo(const QString &pTabela, const QString &pCampo,
                                      const QString &pDominio, TNulidade pNulidade,
                                      const QString &pDefault)
{
    const QString atual = RetornaTipoCampo(pTabela, pCampo);
    if (atual.isEmpty())
        return fbAtualizaEstruturaCampo(
            pTabela, pCampo, pDominio,
            pNulidade == TNulidade::NotNull ? g_notNullEstrutura : QString(), pDefault, true);
    const QString dominio = pDominio.trimmed().toUpper();
    const QString destino =
        atual == dominio || FAlteracaoSemPerda(atual, dominio) ? dominio : atual;
    const bool ehNotNull = VerificaExistencia(pCampo, pTabela, 8);
    bool notNull = ehNotNull;
    if (pNulidade == TNulidade::NotNull)
        notNull = true;
    else if (pNulidade == TNulidade::Anulavel && ehNotNull)
        notNull = colunaDaChavePrimaria(vConexao, pTabela, pCampo);
    // The type first: the routine aligns the flag on a column whose type it did not change.
    const auto aplica = [&] {
        return fbAtualizaEstruturaCampo(pTabela, pCampo, destino,
                                        notNull ? g_notNullEstrutura : QString(), pDefault, true);
    };
    if (destino != atual && !aplica())
        return false;
    return notNull == ehNotNull || aplica();
}

bool TUtilsAtualizaBD::fbAtualizaEstruturaTabela(const QString &pTabela, const QString &pCampo,
                                                 const QString &pDominio, const QString &pNotNull)
{
    try {
        IniciaTransacao(1);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"CREATE TABLE "_s + identificadorSql(pTabela) + u"("_s + identificadorSql(pCampo)
                + u" "_s + identificadorSql(pDominio)
                + (pedeNotNull(pNotNull) ? u" NOT NULL"_s : QString()) + u")"_s);
        qry.ExecSql();
        ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        CancelaTransacao(1);
        const QString erro = mensagemDe(e);
        if (!erro.contains(u"already exists"_s))
            RegistraErro(u"fbAtualizaEstruturaTabela TAB:"_s + pTabela + u" CAMP:"_s + pCampo,
                         erro);
        throw;
    }
    return true;
}

bool TUtilsAtualizaBD::fbAtualizaEstruturaDominio(const QString &pNome, const QString &pTipo,
                                                  const QString &pComplemento)
{
    registrando(u"fbAtualizaEstruturaDominio:"_s + pNome, [&] {
        const QString nome = identificadorSql(pNome);
        if (VerificaExistencia(nome, QString(), 0))
            return;
        // Type and complement are the steps' own constant fragments, such as "CHAR(30)".
        registrando(u"fbAtualizaEstruturaDominio DOM:"_s + pNome, [&] {
            executaNaTransacao(u"CREATE DOMAIN "_s + nome + u" AS "_s + pTipo + u" "_s
                               + pComplemento);
        });
    });
    return true;
}

bool TUtilsAtualizaBD::fbAtualizaNotNull(const QString &pTabela, const QString &pCampo,
                                         const QString &pNotNull)
{
    registrando(u"fbAtualizaNotNull:"_s + pTabela + u"|"_s + pCampo, [&] {
        const QString sql = u"ALTER TABLE "_s + identificadorSql(pTabela) + u" ALTER "_s
                            + identificadorSql(pCampo)
                            + (pedeNotNull(pNotNull) ? u" SET NOT NULL"_s : u" DROP NOT NULL"_s);
        // The engine refuses SET NOT NULL while NULLs are present; that refusal is reported.
        registrando(u"fbAtualizaNotNull TAB:"_s + pTabela + u" CAMP:"_s + pCampo,
                    [&] { executaNaTransacao(sql); });
    });
    return true;
}

void TUtilsAtualizaBD::VerificaDescricaoTabela(const QString &pTabela, const QString &pDescricao)
{
    if (pDescricao.isEmpty())
        return;
    registrando(u"VerificaDescricaoTabela TAB:"_s + pTabela, [&] {
        if (VerificaExistencia(QString(), pTabela, 11, pDescricao))
            return;
        executaNaTransacao(u"COMMENT ON TABLE "_s + identificadorSql(pTabela) + u" IS "_s
                           + literalSql(pDescricao));
    });
}

void TUtilsAtualizaBD::VerificaDescricaoCampo(const QString &pCampo, const QString &pTabela,
                                              const QString &pDescricao)
{
    if (pDescricao.isEmpty())
        return;
    registrando(u"VerificaDescricaoCampo TAB:"_s + pTabela + u" CAMP:"_s + pCampo, [&] {
        if (VerificaExistencia(pCampo, pTabela, 12, pDescricao))
            return;
        executaNaTransacao(u"COMMENT ON COLUMN "_s + identificadorSql(pTabela) + u"."_s
                           + identificadorSql(pCampo) + u" IS "_s + literalSql(pDescricao));
    });
}

bool TUtilsAtualizaBD::fbAtualizaDescricaoCampo(const QString &pCampo, const QString &pTabela,
                                                const QString &pDescricao)
{
    bool resultado = false;
    registrando(u"fbAtualizaDescricaoCampo:"_s + pTabela + u"|"_s + pCampo, [&] {
        ConfirmaTransacao(1);
        IniciaTransacao(1);
        InformaProgresso(u"Alterando Campo "_s + pCampo + u" da tabela "_s + pTabela, 1);
        if (!VerificaExistencia(pCampo, pTabela, 2))
            return;
        registrando(u"fbAtualizaDescricaoCampo TAB:"_s + pTabela + u" CAMP:"_s + pCampo, [&] {
            executaNaTransacao(u"COMMENT ON COLUMN "_s + identificadorSql(pTabela) + u"."_s
                               + identificadorSql(pCampo) + u" IS "_s + literalSql(pDescricao));
        });
        resultado = true;
    });
    return resultado;
}

void TUtilsAtualizaBD::ExcluiCampo(const QString &pTabela, const QString &pCampo)
{
    if (!VerificaExistencia(pCampo, pTabela, 2))
        return;
    try {
        executaNaTransacao(u"Alter table "_s + identificadorSql(pTabela) + u" Drop "_s
                           + identificadorSql(pCampo));
    } catch (const std::exception &) {
        CancelaTransacao(1);
        throw;
    }
}

bool TUtilsAtualizaBD::fbAtualizaGenerator(const QString &pNome, qint64 pValorMinimo)
{
    ConfirmaTransacao(1);
    InformaProgresso(u"Criando Generator "_s + pNome, 1);
    const QString nome = identificadorSql(pNome);
    if (!VerificaExistencia(nome, QString(), 7)) {
        registrando(u"fbAtualizaGenerator GEN:"_s + pNome,
                    [&] { executaNaTransacao(u"Create Generator "_s + nome); });
    }
    if (pValorMinimo == 0)
        return true;
    registrando(u"FbAtualizaGenerator:"_s + pNome, [&] {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"Select Gen_Id("_s + nome + u",0) As Valor From Rdb$DataBase"_s);
        qry.Open();
        // Only ever raised: codes already handed out stay behind the generator.
        if (qry.FieldByName(u"VALOR"_s).AsLargeInt() >= pValorMinimo)
            return;
        registrando(u"FbAtualizaGenerator GEN:"_s + pNome, [&] {
            executaNaTransacao(u"SET GENERATOR "_s + nome + u" TO "_s
                               + QString::number(pValorMinimo));
        });
    });
    return true;
}

bool TUtilsAtualizaBD::fbAtualizaEstruturaIndex(const QString &pIndice, const QString &pTabela,
                                                const QString &pCampos, bool pUnico,
                                                bool pDecrescente)
{
    ConfirmaTransacao(1);
    InformaProgresso(u"Alterando Indice "_s + pIndice + u" da tabela "_s + pTabela, 1);
    registrando(u"fbAtualizaEstruturaIndex:"_s + pTabela + u"|"_s + pCampos, [&] {
        const QString indice = identificadorSql(pIndice);
        const QString tabela = identificadorSql(pTabela);
        const QString campos = camposDaLista(pCampos).join(u',');
        const QString contexto = u"TAB:"_s + pTabela + u" CAMP:"_s + pCampos;
        if (VerificaExistencia(indice, tabela, 3)) {
            if (RetornaCamposIndice(indice, campos))
                return;
            registrando(u"fbAtualizaEstruturaIndex/ALTER INDEX "_s + contexto,
                        [&] { executaNaTransacao(u"ALTER INDEX "_s + indice + u" INACTIVE"_s); });
            registrando(u"fbAtualizaEstruturaIndex/DROP INDEX "_s + contexto,
                        [&] { executaNaTransacao(u"DROP INDEX "_s + indice); });
        }
        // Made again as asked, descending included, so that the step's index is the one it gets.
        QString criacao = u"CREATE INDEX "_s;
        if (pUnico)
            criacao =
                pDecrescente ? u"CREATE UNIQUE DESCENDING INDEX "_s : u"CREATE UNIQUE INDEX "_s;
        registrando(u"fbAtualizaEstruturaIndex "_s + contexto, [&] {
            executaNaTransacao(criacao + indice + u" ON "_s + tabela + u"("_s + campos + u")"_s);
        });
    });
    return true;
}

void TUtilsAtualizaBD::ReCalculaIndice(const QString &pTabela)
{
    if (!cabeNoCatalogo(pTabela))
        return; // no table has such a name
    QStringList indices;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$RELATION_NAME = :TABELA"_s);
        qry.ParamByName(u"TABELA"_s).AsString(pTabela.trimmed().toUpper());
        qry.Open();
        for (; !qry.Eof(); qry.Next())
            indices << qry.Fields(0).AsString().trimmed();
    }
    for (const QString &indice : indices) {
        registrando(u"ReCalculaIndice TAB:"_s + pTabela + u" Indice:"_s + indice, [&] {
            executaNaTransacao(u"SET STATISTICS INDEX "_s + identificadorSql(indice));
        });
    }
}

bool TUtilsAtualizaBD::fbCriaConstraint(const QString &pTipo, const QString &pNome,
                                        const QString &pCampos, const QString &pTabela,
                                        const QString &pCamposReferencia,
                                        const QString &pTabelaReferencia)
{
    return fbAtualizaEstruturaConstraint(pTipo, pNome, pCampos, pTabela, pCamposReferencia,
                                         pTabelaReferencia, true);
}

QString TUtilsAtualizaBD::TraduzErroChavePrimaria(const QString &pTabela, const QString &pErro)
{
    // The first text is the older engines', the second Firebird 3's for the same failure.
    if (pErro.contains(
            u"attempt to store duplicate value (visible to active transactions) in unique index"_s)
        || pErro.contains(u"violation of PRIMARY or UNIQUE KEY constraint"_s))
        return u"Exceção: Existem registros duplicados em relação a chave primaria da tabela "_s
               + pTabela;
    return u"Exceção: "_s + pErro;
}

bool TUtilsAtualizaBD::fbAtualizaEstruturaConstraint(const QString &pTipo, const QString &pNome,
                                                     const QString &pCampos, const QString &pTabela,
                                                     const QString &pCamposReferencia,
                                                     const QString &pTabelaReferencia,
                                                     bool pRegistraErro, const QString &)
{
    InformaProgresso(u"Alterando Indice "_s + pNome + u" da tabela "_s + pTabela, 1);
    ConfirmaTransacao(1);
    IniciaTransacao(1);
    if (pTipo == u"PK"_s)
        return criaChavePrimaria(pNome, pCampos, pTabela, pRegistraErro);
    const QString contexto =
        u"fbAtualizaEstruturaConstraint TAB:"_s + pTabela + u" CONST:"_s + pNome;
    try {
        const QString nome = identificadorSql(pNome);
        const QString tabela = identificadorSql(pTabela);
        const QString campos = camposDaLista(pCampos).join(u',');
        if (pTipo == u"UNQ"_s) {
            if (!VerificaExistencia(nome, tabela, 4))
                executaNaTransacao(u"ALTER TABLE "_s + tabela + u" ADD CONSTRAINT "_s + nome
                                   + u" UNIQUE ("_s + campos + u")"_s);
        } else if (!vSysIntegracao && !VerificaExistencia(nome, tabela, 4)) {
            // Offline branches receive rows out of order, so their databases carry no foreign keys.
            executaNaTransacao(u"ALTER TABLE "_s + tabela + u" ADD CONSTRAINT "_s + nome
                               + u" FOREIGN KEY ("_s + campos + u") REFERENCES "_s
                               + identificadorSql(pTabelaReferencia) + u" ("_s
                               + camposDaLista(pCamposReferencia).join(u',') + u")"_s);
        }
        ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        CancelaTransacao(1);
        const QString erro = mensagemDe(e);
        if (pRegistraErro && !erro.toUpper().contains(u"ALREADY EXIST"_s))
            RegistraErro(contexto, u"Exceção: "_s + erro);
        throw;
    }
    return true;
}

bool TUtilsAtualizaBD::fbExcluiConstraint(const QString &pNome, const QString &pTabela)
{
    InformaProgresso(u"Alterando Indice "_s + pNome + u" da tabela "_s + pTabela, 1);
    registrando(u"fbAtualizaEstruturaConstraint:"_s + pTabela + u"|"_s + pNome, [&] {
        if (!VerificaExistencia(pNome, pTabela, 4))
            return;
        registrando(u"fbAtualizaEstruturaConstraint TAB:"_s + pTabela + u" CAMP:"_s + pNome, [&] {
            executaNaTransacao(u"ALTER TABLE "_s + identificadorSql(pTabela)
                               + u" DROP CONSTRAINT "_s + identificadorSql(pNome));
        });
    });
    return true;
}

void TUtilsAtualizaBD::PExcluiConstraint(const QString &pTabela, const QString &pNome)
{
    if (pTabela.trimmed().isEmpty() || pNome.trimmed().isEmpty())
        return;
    registrando(u"PExcluiConstraint Tabela:"_s + pTabela + u" Nome Indice:"_s + pNome, [&] {
        executaNaTransacao(u"ALTER TABLE "_s + identificadorSql(pTabela) + u" DROP CONSTRAINT "_s
                           + identificadorSql(pNome));
    });
}

void TUtilsAtualizaBD::pexcluirpk(const QString &pTabela)
{
    const QString tabela = identificadorSql(pTabela);
    if (!cabeNoCatalogo(tabela))
        return;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS "
            u"WHERE RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND RDB$RELATION_NAME = :TABELA"_s);
    qry.ParamByName(u"TABELA"_s).AsString(tabela);
    qry.Open();
    if (qry.IsEmpty())
        return;
    const QString nome = qry.Fields(0).AsString().trimmed();
    // Compared in upper case: a table name written in lower case must not drop the right key.
    if (nome == u"PK_"_s + tabela)
        return;
    registrando(u"pexcluirpk  TAB:"_s + pTabela + u" Nome PK:"_s + nome, [&] {
        executaNaTransacao(u"ALTER TABLE "_s + tabela + u" DROP CONSTRAINT "_s
                           + identificadorSql(nome));
    });
}

bool TUtilsAtualizaBD::fbAtualizaTrigger(const QString &pTabela, const QString &pTrigger, int pTipo,
                                         const QString &pCorpo)
{
    if (pTipo < 0 || pTipo > 6)
        throw EBase(u"Tipo de trigger inválido: %1."_s.arg(pTipo));
    registrando(u"fbAtualizaTrigger:"_s + pTabela + u"|"_s + pTrigger, [&] {
        const QString tabela = identificadorSql(pTabela);
        const QString trigger = identificadorSql(pTrigger);
        const bool existe = VerificaExistencia(trigger, tabela, 6);
        QString sql;
        if (pTipo == 6) {
            if (!existe)
                return;
            sql = u"DROP TRIGGER "_s + trigger;
        } else {
            const QString evento = g_eventos[pTipo];
            if (existe) {
                // Already as asked (event, position, active, body): nothing to write.
                TQueryBdeDbExpress qry(vConexao);
                qry.SQL(u"SELECT RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, RDB$TRIGGER_INACTIVE, "
                        u"RDB$TRIGGER_SOURCE "
                        u"FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :NOME"_s);
                qry.ParamByName(u"NOME"_s).AsString(trigger);
                qry.Open();
                if (!qry.IsEmpty() && qry.Fields(0).AsInteger() == pTipo + 1
                    && qry.Fields(1).AsInteger() == 0 && qry.Fields(2).AsInteger() == 0
                    && corpoGravado(qry.Fields(3).AsString()) == pCorpo.trimmed())
                    return;
                sql = u"ALTER TRIGGER "_s + trigger + u"\rACTIVE "_s + evento
                      + u" POSITION 0 \ras \r"_s + pCorpo;
            } else {
                sql = u"CREATE TRIGGER "_s + trigger + u" FOR "_s + tabela + u"\rACTIVE "_s + evento
                      + u" POSITION 0 \rAS \r"_s + pCorpo;
            }
        }
        registrando(u"fbAtualizaTrigger TAB:"_s + pTabela + u" TRIGGER:"_s + pTrigger,
                    [&] { executaNaTransacao(sql); });
    });
    return true;
}

bool TUtilsAtualizaBD::fbAtualizaException(const QString &pNome, const QString &pMensagem)
{
    registrando(u"fbAtualizaException:"_s + pNome, [&] {
        const QString nome = identificadorSql(pNome);
        QString sql = u"CREATE EXCEPTION "_s;
        if (VerificaExistencia(nome, QString(), 9)) {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT RDB$MESSAGE FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = :NOME"_s);
            qry.ParamByName(u"NOME"_s).AsString(nome);
            qry.Open();
            if (!qry.IsEmpty() && qry.Fields(0).AsString() == pMensagem)
                return;
            sql = u"ALTER EXCEPTION "_s;
        }
        try {
            executaNaTransacao(sql + nome + literalSql(pMensagem));
        } catch (const std::exception &e) {
            RegistraErro(u"fbAtualizaException EXCEPTION:"_s + pNome,
                         u" Exceção: "_s + mensagemDe(e));
            throw;
        }
    });
    return true;
}

void TUtilsAtualizaBD::alteraAtivacaoTrigger(const QString &pTrigger, bool pAtiva)
{
    // Through the upgrader's own transaction: a step's open work is not committed by this.
    registrando(u"PAtivaTriggers TAB:"_s + pTrigger, [&] {
        executaNaTransacao(u" Alter Trigger "_s + identificadorSql(pTrigger)
                           + (pAtiva ? u" Active "_s : u" Inactive "_s));
    });
}

void TUtilsAtualizaBD::PAtivaTriggers(const QString &pTabela, bool pAtiva)
{
    const QString tabela = pTabela.trimmed().toUpper();
    if (!cabeNoCatalogo(tabela))
        return;
    QStringList ativos;
    QStringList inativos;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT RDB$TRIGGER_NAME, RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS "
                u"WHERE RDB$RELATION_NAME = :TABELA AND RDB$FLAGS = 1 ORDER BY RDB$TRIGGER_NAME"_s);
        qry.ParamByName(u"TABELA"_s).AsString(tabela);
        qry.Open();
        for (; !qry.Eof(); qry.Next())
            (qry.Fields(1).AsInteger() == 1 ? inativos : ativos)
                << qry.Fields(0).AsString().trimmed();
    }
    if (!pAtiva) {
        QStringList &desativados = m_triggersDesativados[tabela];
        for (const QString &trigger : std::as_const(ativos)) {
            alteraAtivacaoTrigger(trigger, false);
            desativados << trigger;
        }
        return;
    }
    // Back on: only those switched off here, so a trigger a site keeps inactive stays so.
    const auto guardados = m_triggersDesativados.find(tabela);
    const QStringList alvo =
        guardados != m_triggersDesativados.end() ? guardados->second : inativos;
    if (guardados != m_triggersDesativados.end())
        m_triggersDesativados.erase(guardados);
    for (const QString &trigger : alvo) {
        if (inativos.contains(trigger))
            alteraAtivacaoTrigger(trigger, true);
    }
}

void TUtilsAtualizaBD::PGaranteChavePrimaria(const QString &pTabela, const QString &pNome,
                                             const QString &pCampos)
{
    const QString atual = RetornaNomeChavePrimaria(pTabela).trimmed();
    if (!atual.isEmpty()
        && ComparaCamposIndice(RetornaListaCamposIndice(atual), camposDaLista(pCampos)))
        return;
    if (!atual.isEmpty() && atual != identificadorSql(pNome))
        fbExcluiConstraint(atual, pTabela);
    fbCriaConstraint(u"PK"_s, pNome, pCampos, pTabela);
}
