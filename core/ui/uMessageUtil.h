#pragma once
// Every message to the user passes here: one modal box of a kind, then the focus back on a
// control. The box itself is drawn by the installed TCaixaMensagens (Qt dialogs in the program,
// a recording double in tests).
#include <QString>

#include <memory>

class QWidget;

enum class TTipoCaixa {
    Alerta,
    Erro,
    Informacao,
    Pergunta,
};

/// What draws the boxes. Mostra answers a Pergunta (true: "&Sim"); other kinds answer true.
class TCaixaMensagens
{
public:
    virtual ~TCaixaMensagens() = default;
    virtual bool Mostra(TTipoCaixa pTipo, const QString &pTitulo, const QString &pTexto) = 0;
};

class TMessageUtil
{
public:
    TMessageUtil() = delete;

    /// "Atenção", warning icon; always true.
    static bool Alerta(const QString &pAlerta, QWidget *pComponenteFoco = nullptr);
    /// "Erro", error icon; always true.
    static bool Erro(const QString &pErro, QWidget *pComponenteFoco = nullptr);
    /// "Informação", information icon; always true.
    static bool Informacao(const QString &pInformacao, QWidget *pComponenteFoco = nullptr);
    /// "Confirmação", "&Sim"/"&Não" with "&Sim" the default; true only when "&Sim" was chosen.
    static bool Pergunta(const QString &pPergunta, QWidget *pComponenteFoco = nullptr);

    /// A box of the given kind under another caption (the window system's own boxes some
    /// routines use, such as the date checks' "Alerta").
    static bool Caixa(TTipoCaixa pTipo, const QString &pTitulo, const QString &pTexto,
                      QWidget *pComponenteFoco = nullptr);

    /// Installs what draws the boxes and returns the one it replaces (null for the built-in Qt
    /// boxes). Passing null goes back to the Qt boxes.
    static std::unique_ptr<TCaixaMensagens> instalaCaixa(std::unique_ptr<TCaixaMensagens> pCaixa);
};
