#pragma once
// Writer of fiscal XML as a tree of elements: each field is formatted and checked as TGerador
// does, the problems go to the alert list, and the document is rendered as text at the end. The
// NF-e event requests and the NFS-e layouts derive their writers from it.
#include "core/xml/pcnGerador.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

/// One element: a name, an optional namespace, attributes in the order given, and either a
/// content already escaped for XML or child elements.
class TRUDiXmlElemento
{
public:
    explicit TRUDiXmlElemento(const QString &pNome, const QString &pNamespace = {});

    const QString &Nome() const { return m_nome; }
    const QString &NamespaceURI() const { return m_namespace; }
    /// Replaces the value of an attribute already set.
    void SetAttribute(const QString &pNome, const QString &pValor);
    /// Empty when absent.
    QString Atributo(const QString &pNome) const;
    void AppendChild(TRUDiXmlElemento pFilho);
    const std::vector<TRUDiXmlElemento> &Filhos() const { return m_filhos; }
    /// The content as it is written, XML escapes included.
    const QString &Conteudo() const { return m_conteudo; }
    void SetConteudo(const QString &pTextoXml) { m_conteudo = pTextoXml; }
    /// The element as text; its namespace is declared unless pNamespacePai is the same.
    QString OuterXml(const QString &pNamespacePai = {}) const;

private:
    QString m_nome;
    QString m_namespace;
    QList<QPair<QString, QString>> m_atributos;
    std::vector<TRUDiXmlElemento> m_filhos;
    QString m_conteudo;
};

class TRUDiXmlWriterOptions : public TOpcoesEscritaXML
{
public:
    TRUDiXmlWriterOptions();
    virtual ~TRUDiXmlWriterOptions() = default;
};

/// The document being written: no root until one is set.
class TRUDiXmlWriterDocument
{
public:
    const std::optional<TRUDiXmlElemento> &Root() const { return m_raiz; }
    void SetRoot(TRUDiXmlElemento pRaiz) { m_raiz = std::move(pRaiz); }
    void Clear() { m_raiz.reset(); }
    /// The XML declaration and the root element; empty without a root.
    QString Xml() const;

private:
    std::optional<TRUDiXmlElemento> m_raiz;
};

class TRUDiXmlWriter
{
public:
    TRUDiXmlWriter() = default;
    virtual ~TRUDiXmlWriter() = default;
    TRUDiXmlWriter(const TRUDiXmlWriter &) = delete;
    TRUDiXmlWriter &operator=(const TRUDiXmlWriter &) = delete;

    QStringList ListaDeAlertas;
    TRUDiXmlWriterDocument Document;

    /// Made by CriarOpcoes on first use.
    TRUDiXmlWriterOptions &Opcoes();
    void SetOpcoes(std::unique_ptr<TRUDiXmlWriterOptions> pOpcoes);

    virtual TRUDiXmlElemento CreateElement(const QString &pNome, const QString &pNamespace = {});
    /// The field's element, or nothing when an optional field is empty, the occurrence is
    /// negative or the options only validate; the caller appends it. ocorrencias 1 is required.
    virtual std::optional<TRUDiXmlElemento> AddChild(TpcnTipoCampo Tipo, const QString &ID,
                                                     const QString &TAG, int min, int max,
                                                     int ocorrencias, const QVariant &valor,
                                                     const QString &Descricao = {});
    /// Writes the document; false when it holds alerts.
    virtual bool GerarXml() = 0;

    /// The CNPJ element (ID1, 14 digits) or the CPF one (ID2, 11 digits), by the number's size.
    std::optional<TRUDiXmlElemento> AddChildCNPJCPF(const QString &ID1, const QString &ID2,
                                                    const QString &CNPJCPF,
                                                    bool obrigatorio = true,
                                                    bool PreencheZeros = true);
    void wAlerta(const QString &ID, const QString &TAG, const QString &Descricao,
                 const QString &Alerta);
    QString Xml() const { return Document.Xml(); }

protected:
    virtual std::unique_ptr<TRUDiXmlWriterOptions> CriarOpcoes() const = 0;

private:
    std::unique_ptr<TRUDiXmlWriterOptions> m_opcoes;
};
