#pragma once
// The floor of the sales-document read benchmarks: a statement with its parameters bound and
// every row decoded through the raw Firebird API, in a transaction of its own.
#include "bench/support/LeituraCrua.h"
#include "platform/CodePage1252.h"
#include "platform/db/FbConexao.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <cstring>
#include <variant>
#include <vector>

#include <firebird/Interface.h>
#include <ibase.h>

namespace ConsultaCrua {

using TValor = std::variant<QString, int, QDate>;

/// Writes pValor into the parameter message as the column's type asks.
inline void liga(std::vector<unsigned char> &pMensagem, Firebird::IMessageMetadata *pEntrada,
                 Firebird::ThrowStatusWrapper &pStatus, unsigned pIndice, const TValor &pValor)
{
    unsigned char *p = pMensagem.data() + pEntrada->getOffset(&pStatus, pIndice);
    const unsigned tipo = pEntrada->getType(&pStatus, pIndice) & ~1u;
    if (const QString *texto = std::get_if<QString>(&pValor)) {
        const QByteArray bytes = CodePage1252::Codifica(*texto);
        if (tipo == SQL_TEXT) {
            const unsigned tamanho = pEntrada->getLength(&pStatus, pIndice);
            std::memset(p, ' ', tamanho);
            std::memcpy(p, bytes.constData(), std::min<size_t>(tamanho, size_t(bytes.size())));
        } else {
            const auto tamanho = static_cast<unsigned short>(bytes.size());
            std::memcpy(p, &tamanho, sizeof tamanho);
            std::memcpy(p + 2, bytes.constData(), tamanho);
        }
    } else if (const int *inteiro = std::get_if<int>(&pValor)) {
        if (tipo == SQL_SHORT) {
            const auto v = static_cast<short>(*inteiro);
            std::memcpy(p, &v, sizeof v);
        } else {
            std::memcpy(p, inteiro, sizeof *inteiro);
        }
    } else {
        const ISC_DATE dia = ISC_DATE(std::get<QDate>(pValor).toJulianDay() - 2400001);
        const ISC_TIME hora = 0;
        std::memcpy(p, &dia, sizeof dia);
        if (tipo == SQL_TIMESTAMP)
            std::memcpy(p + sizeof dia, &hora, sizeof hora);
    }
}

/// Prepares pSql in a transaction of its own, binds pValores, decodes every column of every row.
inline int consultaCrua(TFbConexao &pConexao, Firebird::ThrowStatusWrapper &pStatus,
                        const char *pSql, const std::vector<TValor> &pValores)
{
    Firebird::IAttachment *anexo = pConexao.Anexo();
    Firebird::ITransaction *tr = pConexao.NovaTransacao();
    Firebird::IStatement *cmd =
        anexo->prepare(&pStatus, tr, 0, pSql, 1, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Firebird::IMessageMetadata *entrada = cmd->getInputMetadata(&pStatus);
    std::vector<unsigned char> parametros(entrada->getMessageLength(&pStatus), 0);
    for (unsigned i = 0; i < pValores.size(); ++i)
        liga(parametros, entrada, pStatus, i, pValores[i]);
    Firebird::IMessageMetadata *saida = cmd->getOutputMetadata(&pStatus);
    const std::vector<LeituraCrua::TColuna> colunas = LeituraCrua::colunas(saida, pStatus);
    std::vector<unsigned char> linha(saida->getMessageLength(&pStatus));
    Firebird::IResultSet *cursor =
        cmd->openCursor(&pStatus, tr, entrada, parametros.data(), saida, 0);
    int linhas = 0;
    while (cursor->fetchNext(&pStatus, linha.data()) == Firebird::IStatus::RESULT_OK) {
        ++linhas;
        for (const LeituraCrua::TColuna &coluna : colunas)
            LeituraCrua::decodifica(linha.data(), coluna);
    }
    cursor->close(&pStatus);
    saida->release();
    entrada->release();
    cmd->free(&pStatus);
    tr->commit(&pStatus);
    return linhas;
}

} // namespace ConsultaCrua
