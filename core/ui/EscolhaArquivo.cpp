#include "core/ui/EscolhaArquivo.h"

#include <QFileDialog>

namespace {

TFuncaoEscolhaArquivoSalvar &funcaoInstalada()
{
    static TFuncaoEscolhaArquivoSalvar funcao;
    return funcao;
}

QString dialogoQt(QWidget *pPai, const TEscolhaArquivoSalvar &pEscolha)
{
    QFileDialog dialogo(pPai, pEscolha.titulo, pEscolha.pastaInicial, pEscolha.filtro);
    if (pEscolha.abrir) {
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        dialogo.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setDefaultSuffix(pEscolha.extensaoPadrao);
    }
    dialogo.selectFile(pEscolha.nomeArquivo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

} // namespace

QString escolheArquivoSalvar(QWidget *pPai, const TEscolhaArquivoSalvar &pEscolha)
{
    if (const auto &funcao = funcaoInstalada())
        return funcao(pPai, pEscolha);
    return dialogoQt(pPai, pEscolha);
}

QString escolheArquivoAbrir(QWidget *pPai, TEscolhaArquivoSalvar pEscolha)
{
    pEscolha.abrir = true;
    return escolheArquivoSalvar(pPai, pEscolha);
}

TFuncaoEscolhaArquivoSalvar instalaEscolhaArquivoSalvar(TFuncaoEscolhaArquivoSalvar pFuncao)
{
    std::swap(funcaoInstalada(), pFuncao);
    return pFuncao;
}
