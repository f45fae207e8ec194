#pragma once
// An INI text held in memory, without a file: the event and NF-e INI forms of the fiscal
// components are read and written through it. Sections and keys keep the order of their first
// write, names match without regard to case, values are kept exactly as given.
#include "platform/EBase.h"

#include <QString>
#include <QStringList>

#include <QHash>

#include <vector>

class TMemIniFile
{
public:
    TMemIniFile() = default;

    /// Replaces the contents by the lines of an INI text; ";" lines are comments, a key line
    /// gives everything after its first "=" (the line trimmed), the first of two equal keys wins
    /// and a repeated section adds to the first. With pEscapes each "\x" and two hexadecimal
    /// digits in a line becomes that character of code page 1252 (a blank for 00), so that a
    /// value may hold line breaks.
    void SetText(const QString &pTexto, bool pEscapes = false);
    /// Each section as "[name]", its "key=value" lines and an empty line.
    QString Text() const;

    QString ReadString(const QString &pSecao, const QString &pChave, const QString &pPadrao) const;
    /// Decimal; the default when absent or not a number.
    int ReadInteger(const QString &pSecao, const QString &pChave, int pPadrao) const;
    bool SectionExists(const QString &pSecao) const;
    bool ValueExists(const QString &pSecao, const QString &pChave) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString &pSecao) const;

    /// A key already there keeps its place and takes the new value.
    void WriteString(const QString &pSecao, const QString &pChave, const QString &pValor);
    void WriteInteger(const QString &pSecao, const QString &pChave, int pValor);
    void EraseSection(const QString &pSecao);
    void Clear();

private:
    struct Chave
    {
        QString nome;
        QString valor;
    };
    struct Secao
    {
        QString nome;
        std::vector<Chave> chaves;
    };
    static constexpr std::size_t semPosicao = std::size_t(-1);
    std::size_t posicao(const QString &pSecao) const;
    const Secao *secao(const QString &pSecao) const;
    Secao &secaoParaEscrita(const QString &pSecao);
    static void escreve(Secao &pSecao, const QString &pChave, const QString &pValor, bool pTroca);

    std::vector<Secao> m_secoes;
    // section name in lower case -> position in m_secoes: an NF-e of 990 items has thousands
    QHash<QString, std::size_t> m_indice;
    // the section found last (a store is used by one thread at a time)
    mutable QString m_ultimoNome;
    mutable std::size_t m_ultimaPosicao = semPosicao;
};

/// The INI text itself, with its "\x" escapes, when it holds "[", "]" and "=", otherwise the name
/// of a file holding it (code page 1252 unless it starts with a byte-order mark). Raises EBase with
/// "Arquivo: <name> não encontrado." or "String INI informada não é válida.".
TMemIniFile CarregaIni(const QString &pTextoOuArquivo);
