#pragma once
// The list of findings that business code fills and shows without knowing the window: the
// program's is the shared list window (TfrmListaGenerica), tests install a recording double.
#include <QString>

#include <memory>

class TListaMensagens
{
public:
    virtual ~TListaMensagens() = default;
    /// Adds a line; pTipoMensagem 0 information, 1 alert, 2 error.
    virtual void InsereMensagem(const QString &pCodigo, const QString &pDescricao,
                                const QString &pMensagem, const QString &pMensagemDetalhe,
                                qint32 pTipoMensagem) = 0;
    virtual int QuantidadeDeMensagens() = 0;
    /// Shows the list modally with every option off.
    virtual void ExibeListaMensagens() = 0;
    virtual void LimpaLista() = 0;
};

class TListaMensagensUtil
{
public:
    TListaMensagensUtil() = delete;

    /// The installed list, else the shared list window.
    static TListaMensagens &Lista();
    /// Installs the list and returns the one it replaces (null for the window). Passing null
    /// goes back to the window.
    static std::unique_ptr<TListaMensagens> instalaLista(std::unique_ptr<TListaMensagens> pLista);
};
