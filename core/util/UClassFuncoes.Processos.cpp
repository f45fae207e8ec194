#include "core/util/UClassFuncoes.Processos.h"

#include "platform/Processo.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

#include <unistd.h>

namespace UClassFuncoes::TFuncoes {

qint64 CriaProcesso(const QString &pCommand)
{
    QStringList argumentos = Processo::separaLinhaComando(pCommand);
    if (argumentos.isEmpty())
        return 0;
    const QString programa = argumentos.takeFirst();
    return Processo::inicia(programa, argumentos);
}

qint64 RetornaIdProcesso()
{
    return QApplication::activeWindow() ? ::getpid() : 0;
}

bool ProcessoExiste(const QString &pExeName, qint64 pIDProcesso)
{
    if (pIDProcesso < 0)
        return false;
    const QString caminho = Processo::caminhoExecutavel(pIDProcesso);
    if (caminho.isEmpty())
        return false;
    return QFileInfo(caminho).fileName().contains(pExeName, Qt::CaseInsensitive);
}

void FinalizaProcesso(const QString &pNomeExe)
{
    for (const Processo::TInfoProcessoSistema &info : Processo::processos())
        if (info.nome.compare(pNomeExe, Qt::CaseInsensitive) == 0)
            Processo::encerra(info.pid); // refuses what this program did not start
}

namespace {

QWidget *janelaDoHandle(quintptr pHandle)
{
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (janela->isWindow() && janela->internalWinId() == pHandle)
            return janela;
    return nullptr;
}

} // namespace

quintptr GetHWNDFromPID(qint64 pId)
{
    if (pId != ::getpid())
        return 0;
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (janela->isVisible() && janela->internalWinId())
            return janela->internalWinId();
    return 0;
}

void SetaFocoProcessoExterno(quintptr pHandle)
{
    QWidget *janela = pHandle ? janelaDoHandle(pHandle) : nullptr;
    if (!janela)
        return;
    janela->showNormal();
    janela->raise();
    janela->activateWindow();
}

} // namespace UClassFuncoes::TFuncoes
