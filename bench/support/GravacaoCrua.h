#pragma once
// The floor of the save benchmarks: the rows one save of ours left in the tables it writes, read
// back once as raw messages, then inserted again through the raw Firebird API by one prepared
// statement per table in one transaction, triggers firing as for our save. Header-only:
// bench_support links neither Firebird nor the platform library.
#include "core/data/QueryBdeDbExpress.h"
#include "platform/db/FbConexao.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include <firebird/Interface.h>
#include <ibase.h>

namespace GravacaoCrua {

/// The rows one save wrote in one table, kept as the raw messages of their stored columns.
struct TTabela
{
    QString nome;
    QByteArray insercao;
    Firebird::IMessageMetadata *metadados = nullptr;
    std::vector<std::vector<unsigned char>> linhas;
    std::vector<unsigned> blobs;                 // offsets of the blob columns
    std::vector<unsigned> nulosBlobs;            // and of their null flags
    std::vector<std::vector<QByteArray>> textos; // per row, the contents of its blobs
};

/// The first column of each row of pSql.
inline QStringList linhas(TFbConexao &pConexao, const QString &pSql)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    qry.Open();
    QStringList r;
    while (!qry.Eof()) {
        r << qry.Fields(0).AsString();
        qry.Next();
    }
    return r;
}

/// Rows of every user table, by name.
inline std::map<QString, int> contagens(TFbConexao &pConexao)
{
    using namespace Qt::StringLiterals;
    std::map<QString, int> r;
    for (const QString &tabela : linhas(
             pConexao, u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG ="
                       " 0 AND RDB$VIEW_BLR IS NULL AND RDB$RELATION_TYPE = 0"_s))
        r[tabela] = linhas(pConexao, u"SELECT COUNT(*) FROM "_s + tabela).value(0).toInt();
    return r;
}

/// The tables that hold more rows than pAntes counted, the headers pCabecalhos first (in the
/// order the save writes them).
inline std::vector<QString> tabelasQueCresceram(TFbConexao &pConexao,
                                                const std::map<QString, int> &pAntes,
                                                const QStringList &pCabecalhos)
{
    std::vector<QString> r;
    for (const auto &[tabela, n] : contagens(pConexao))
        if (n > pAntes.at(tabela))
            r.push_back(tabela);
    std::stable_partition(r.begin(), r.end(),
                          [&](const QString &pTabela) { return pCabecalhos.contains(pTabela); });
    return r;
}

inline void apaga(TFbConexao &pConexao, const std::vector<QString> &pTabelas)
{
    using namespace Qt::StringLiterals;
    for (const QString &tabela : pTabelas) {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"DELETE FROM "_s + tabela);
        qry.ExecSql();
    }
}

/// Reads back, as raw messages, the rows the last save left in each table.
inline std::vector<TTabela> guarda(TFbConexao &pConexao, const std::vector<QString> &pTabelas,
                                   Firebird::ThrowStatusWrapper &pStatus)
{
    using namespace Qt::StringLiterals;
    std::vector<TTabela> r;
    Firebird::IAttachment *anexo = pConexao.Anexo();
    for (const QString &nome : pTabelas) {
        const QStringList colunas = linhas(
            pConexao,
            u"SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON"
            " F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = '%1' AND"
            " F.RDB$COMPUTED_BLR IS NULL ORDER BY RF.RDB$FIELD_POSITION"_s.arg(nome));
        QStringList marcas;
        for (qsizetype i = 0; i < colunas.size(); ++i)
            marcas << u"?"_s;
        TTabela tabela;
        tabela.nome = nome;
        tabela.insercao = (u"INSERT INTO "_s + nome + u" ("_s + colunas.join(u", "_s)
                           + u") VALUES ("_s + marcas.join(u", "_s) + u")"_s)
                              .toUtf8();
        const QByteArray selecao =
            (u"SELECT "_s + colunas.join(u", "_s) + u" FROM "_s + nome).toUtf8();
        Firebird::ITransaction *tr = pConexao.NovaTransacao();
        Firebird::IStatement *cmd = anexo->prepare(&pStatus, tr, 0, selecao.constData(), 3,
                                                   Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        tabela.metadados = cmd->getOutputMetadata(&pStatus);
        std::vector<unsigned char> linha(tabela.metadados->getMessageLength(&pStatus));
        Firebird::IResultSet *cursor =
            cmd->openCursor(&pStatus, tr, nullptr, nullptr, tabela.metadados, 0);
        for (unsigned i = 0; i < tabela.metadados->getCount(&pStatus); ++i)
            if ((tabela.metadados->getType(&pStatus, i) & ~1u) == SQL_BLOB) {
                tabela.blobs.push_back(tabela.metadados->getOffset(&pStatus, i));
                tabela.nulosBlobs.push_back(tabela.metadados->getNullOffset(&pStatus, i));
            }
        while (cursor->fetchNext(&pStatus, linha.data()) == Firebird::IStatus::RESULT_OK) {
            std::vector<QByteArray> textos;
            for (size_t b = 0; b < tabela.blobs.size(); ++b) {
                ISC_QUAD id;
                std::memcpy(&id, linha.data() + tabela.blobs[b], sizeof id);
                short nulo = 0;
                std::memcpy(&nulo, linha.data() + tabela.nulosBlobs[b], sizeof nulo);
                QByteArray texto;
                if (!nulo) {
                    texto = QByteArray("");
                    Firebird::IBlob *blob = anexo->openBlob(&pStatus, tr, &id, 0, nullptr);
                    char pedaco[4096];
                    unsigned lidos = 0;
                    int res;
                    while ((res = blob->getSegment(&pStatus, sizeof pedaco, pedaco, &lidos))
                               == Firebird::IStatus::RESULT_OK
                           || res == Firebird::IStatus::RESULT_SEGMENT)
                        texto.append(pedaco, int(lidos));
                    blob->close(&pStatus);
                }
                textos.push_back(texto);
            }
            tabela.linhas.push_back(linha);
            tabela.textos.push_back(std::move(textos));
        }
        cursor->close(&pStatus);
        cmd->free(&pStatus);
        tr->commit(&pStatus);
        r.push_back(std::move(tabela));
    }
    return r;
}

/// Inserts the kept rows again, one prepared statement per table, in one transaction.
inline void insere(TFbConexao &pConexao, const std::vector<TTabela> &pTabelas,
                   Firebird::ThrowStatusWrapper &pStatus)
{
    Firebird::IAttachment *anexo = pConexao.Anexo();
    Firebird::ITransaction *tr = pConexao.NovaTransacao();
    for (const TTabela &tabela : pTabelas) {
        Firebird::IStatement *cmd =
            anexo->prepare(&pStatus, tr, 0, tabela.insercao.constData(), 3, 0);
        for (size_t l = 0; l < tabela.linhas.size(); ++l) {
            std::vector<unsigned char> linha = tabela.linhas[l];
            for (size_t b = 0; b < tabela.blobs.size(); ++b) {
                short nulo = 0;
                std::memcpy(&nulo, linha.data() + tabela.nulosBlobs[b], sizeof nulo);
                if (nulo)
                    continue;
                const QByteArray &texto = tabela.textos[l][b];
                ISC_QUAD id{};
                Firebird::IBlob *blob = anexo->createBlob(&pStatus, tr, &id, 0, nullptr);
                blob->putSegment(&pStatus, unsigned(texto.size()), texto.constData());
                blob->close(&pStatus);
                std::memcpy(linha.data() + tabela.blobs[b], &id, sizeof id);
            }
            cmd->execute(&pStatus, tr, tabela.metadados, linha.data(), nullptr, nullptr);
        }
        cmd->free(&pStatus);
    }
    tr->commit(&pStatus);
}

} // namespace GravacaoCrua
