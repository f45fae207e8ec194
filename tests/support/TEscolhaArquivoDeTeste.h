#pragma once
// While an object of this class lives, file choices answer the path the test gives (empty: the
// user gave up) and are recorded.
#include "core/ui/EscolhaArquivo.h"

#include <QList>

class TEscolhaArquivoDeTeste
{
public:
    explicit TEscolhaArquivoDeTeste(const QString &pResposta);
    ~TEscolhaArquivoDeTeste();
    TEscolhaArquivoDeTeste(const TEscolhaArquivoDeTeste &) = delete;
    TEscolhaArquivoDeTeste &operator=(const TEscolhaArquivoDeTeste &) = delete;

    const QList<TEscolhaArquivoSalvar> &pedidos() const { return *m_pedidos; }

private:
    std::shared_ptr<QList<TEscolhaArquivoSalvar>> m_pedidos;
    TFuncaoEscolhaArquivoSalvar m_anterior;
};

/// Installed by the test main: a file choice with no answer given fails the test.
void instalaEscolhaArquivoSemDuplo();
