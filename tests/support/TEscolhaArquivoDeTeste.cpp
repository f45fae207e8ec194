#include "tests/support/TEscolhaArquivoDeTeste.h"

#include <gtest/gtest.h>

TEscolhaArquivoDeTeste::TEscolhaArquivoDeTeste(const QString &pResposta)
    : m_pedidos(std::make_shared<QList<TEscolhaArquivoSalvar>>())
{
    m_anterior = instalaEscolhaArquivoSalvar(
        [pResposta, pedidos = m_pedidos](QWidget *, const TEscolhaArquivoSalvar &pEscolha) {
            pedidos->append(pEscolha);
            return pResposta;
        });
}

TEscolhaArquivoDeTeste::~TEscolhaArquivoDeTeste()
{
    instalaEscolhaArquivoSalvar(std::move(m_anterior));
}

void instalaEscolhaArquivoSemDuplo()
{
    instalaEscolhaArquivoSalvar([](QWidget *, const TEscolhaArquivoSalvar &pEscolha) {
        ADD_FAILURE() << "Escolha de arquivo sem TEscolhaArquivoDeTeste: "
                      << pEscolha.titulo.toStdString();
        return QString();
    });
}
