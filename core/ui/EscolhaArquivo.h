#pragma once
// Every file choice of the screens passes here, so that tests can answer it with a path.
#include <QString>

#include <functional>

class QWidget;

struct TEscolhaArquivoSalvar
{
    QString titulo;
    QString nomeArquivo;    // suggested name
    QString filtro;         // Qt form: "Arquivos de Texto (*.txt)"
    QString extensaoPadrao; // without the dot
    QString pastaInicial;
    bool abrir = false; // an existing file to read (escolheArquivoAbrir)
};

/// The chosen path, or empty when the user gave up. Asks before overwriting a file.
QString escolheArquivoSalvar(QWidget *pPai, const TEscolhaArquivoSalvar &pEscolha);
/// An existing file to read: its path, or empty when the user gave up. Answered by the same
/// installed function, with abrir set.
QString escolheArquivoAbrir(QWidget *pPai, TEscolhaArquivoSalvar pEscolha);

using TFuncaoEscolhaArquivoSalvar =
    std::function<QString(QWidget *pPai, const TEscolhaArquivoSalvar &pEscolha)>;
/// Installs what answers the choice (null: Qt's file dialog) and returns the one it replaces.
TFuncaoEscolhaArquivoSalvar instalaEscolhaArquivoSalvar(TFuncaoEscolhaArquivoSalvar pFuncao);
