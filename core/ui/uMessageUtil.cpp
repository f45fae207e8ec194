#include "core/ui/uMessageUtil.h"

#include "core/ui/TCaixaMensagensQt.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TCaixaMensagens> &caixaInstalada()
{
    static std::unique_ptr<TCaixaMensagens> caixa;
    return caixa;
}

TCaixaMensagens &caixaAtual()
{
    static TCaixaMensagensQt caixaQt;
    if (const auto &caixa = caixaInstalada())
        return *caixa;
    return caixaQt;
}

void focaComponente(QWidget *pComponenteFoco)
{
    if (pComponenteFoco && pComponenteFoco->isEnabled() && pComponenteFoco->isVisible()
        && pComponenteFoco->focusPolicy() != Qt::NoFocus)
        pComponenteFoco->setFocus(Qt::OtherFocusReason);
}

} // namespace

bool TMessageUtil::Caixa(TTipoCaixa pTipo, const QString &pTitulo, const QString &pTexto,
                         QWidget *pComponenteFoco)
{
    const bool resposta = caixaAtual().Mostra(pTipo, pTitulo, pTexto);
    focaComponente(pComponenteFoco);
    return pTipo == TTipoCaixa::Pergunta ? resposta : true;
}

bool TMessageUtil::Alerta(const QString &pAlerta, QWidget *pComponenteFoco)
{
    return Caixa(TTipoCaixa::Alerta, u"Atenção"_s, pAlerta, pComponenteFoco);
}

bool TMessageUtil::Erro(const QString &pErro, QWidget *pComponenteFoco)
{
    return Caixa(TTipoCaixa::Erro, u"Erro"_s, pErro, pComponenteFoco);
}

bool TMessageUtil::Informacao(const QString &pInformacao, QWidget *pComponenteFoco)
{
    return Caixa(TTipoCaixa::Informacao, u"Informação"_s, pInformacao, pComponenteFoco);
}

bool TMessageUtil::Pergunta(const QString &pPergunta, QWidget *pComponenteFoco)
{
    return Caixa(TTipoCaixa::Pergunta, u"Confirmação"_s, pPergunta, pComponenteFoco);
}

std::unique_ptr<TCaixaMensagens> TMessageUtil::instalaCaixa(std::unique_ptr<TCaixaMensagens> pCaixa)
{
    std::swap(caixaInstalada(), pCaixa);
    return pCaixa;
}
