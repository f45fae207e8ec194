#include "tests/support/ProgramaExterno.h"

#include "platform/Processo.h"

#include <QStandardPaths>

TSaidaPrograma executaPrograma(const QString &pPrograma, const QStringList &pArgumentos)
{
    TSaidaPrograma saida;
    QByteArray bytes;
    Processo::TOpcoesExecucao opcoes;
    opcoes.aoLerSaida = [&bytes](const QByteArray &pBloco) { bytes += pBloco; };
    opcoes.tempoLimiteMs = 60000;
    const Processo::TResultadoExecucao resultado =
        Processo::executa(pPrograma, pArgumentos, opcoes);
    saida.codigo = resultado.iniciou && resultado.saidaNormal ? resultado.codigoSaida : -1;
    saida.texto = QString::fromUtf8(bytes);
    return saida;
}

QString caminhoPrograma(const QString &pNome)
{
    return QStandardPaths::findExecutable(pNome);
}
