#pragma once
// Access levels of the logged user, per screen.
#include <QList>
#include <QString>

/// The ordinals are the level texts table ACESSOS stores ("0" to "3").
enum class TTpNivelAcesso { tnNenhum, tnConsulta, tnIncAlt, tnTotal };

class TNivelAcesso
{
public:
    TTpNivelAcesso Nivel() const { return vNivel; }
    void Nivel(TTpNivelAcesso pNivel) { vNivel = pNivel; }
    const QString &Form() const { return vForm; }
    void Form(const QString &pForm) { vForm = pForm; }

    friend bool operator==(const TNivelAcesso &, const TNivelAcesso &) = default;

private:
    TTpNivelAcesso vNivel = TTpNivelAcesso::tnNenhum;
    QString vForm;
};

class TColNivelAcesso
{
public:
    const TNivelAcesso &Retorna(qsizetype pIndex) const { return m_itens.at(pIndex); }
    /// The first entry whose Form equals pForm in upper case (ASCII letters); otherwise a new
    /// entry for pForm with tnNenhum, not added to the list.
    TNivelAcesso Retorna(const QString &pForm) const;
    void Adiciona(const TNivelAcesso &pNivel) { m_itens.append(pNivel); }
    /// Removes the entry of that screen (compared as in Retorna); nothing when there is none.
    void Exclui(const TNivelAcesso &pNivel);
    qsizetype Count() const { return m_itens.size(); }

private:
    qsizetype indice(const QString &pForm) const;

    QList<TNivelAcesso> m_itens;
};

/// The level of an ACESSOS text: "0" to "3" by ordinal; "4" (the customers option's "see, but
/// neither change nor delete") as tnConsulta; anything else grants nothing.
TTpNivelAcesso NivelDoTexto(const QString &pNivel);
/// The same mapping for a level already read as a number.
TTpNivelAcesso NivelDoNumero(int pNivel);
