#pragma once
// Typed views over the data dictionary file (METADATA.XML). Every view shares the loaded
// document, so a view stays valid after the root it came from is gone.
#include <QString>
#include <memory>

struct _xmlNode;

class TDocumentoDicionario;

/// One element of the loaded document. Attributes absent in the file read as empty texts.
class TXMLNoDicionario
{
public:
    QString Atributo(const char *pNome) const;
    void SetAtributo(const char *pNome, const QString &pValor);

protected:
    TXMLNoDicionario(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo);
    /// First child element of that tag; created empty when absent, in the loaded copy only.
    _xmlNode *Filho(const char *pTag) const;
    const std::shared_ptr<TDocumentoDicionario> &Documento() const { return m_documento; }
    _xmlNode *No() const { return m_no; }

private:
    std::shared_ptr<TDocumentoDicionario> m_documento;
    _xmlNode *m_no; // owned by the document
};

/// A list element: its children of one tag, in file order, counted from 0.
class TXMLListaDicionario : public TXMLNoDicionario
{
public:
    int Count() const;

protected:
    TXMLListaDicionario(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo, const char *pTagItem);
    _xmlNode *Item(int pIndex) const;  // throws EBase out of range
    _xmlNode *Acrescenta();            // new last item
    _xmlNode *Insere(int pIndex);      // new item at that position (Count appends)

private:
    const char *m_tagItem;
};

/// A list whose items come back as views of type TItem.
template <class TItem>
class TXMLListaDe : public TXMLListaDicionario
{
public:
    TItem Add() { return {Documento(), Acrescenta()}; }
    TItem Insert(int pIndex) { return {Documento(), Insere(pIndex)}; }

protected:
    TXMLListaDe(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo, const char *pTagItem)
        : TXMLListaDicionario(std::move(pDocumento), pNo, pTagItem) {}
    TItem Itens(int pIndex) const { return {Documento(), Item(pIndex)}; }
};

class TXMLCampoType : public TXMLNoDicionario
{
public:
    TXMLCampoType(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo)
        : TXMLNoDicionario(std::move(pDocumento), pNo) {}
    QString Nome() const { return Atributo("Nome"); }
    QString Dominio() const { return Atributo("Dominio"); }
    QString Obrigatorio() const { return Atributo("Obrigatorio"); }
    QString Valor_Defaut() const { return Atributo("Valor_Defaut"); }
    QString Descricao() const { return Atributo("Descricao"); }
    void SetNome(const QString &pValor) { SetAtributo("Nome", pValor); }
    void SetDominio(const QString &pValor) { SetAtributo("Dominio", pValor); }
    void SetObrigatorio(const QString &pValor) { SetAtributo("Obrigatorio", pValor); }
    void SetValor_Defaut(const QString &pValor) { SetAtributo("Valor_Defaut", pValor); }
    void SetDescricao(const QString &pValor) { SetAtributo("Descricao", pValor); }
};

class TXMLCamposType : public TXMLListaDe<TXMLCampoType>
{
public:
    TXMLCamposType(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo)
        : TXMLListaDe(std::move(pDocumento), pNo, "Campo") {}
    TXMLCampoType Campo(int pIndex) const { return Itens(pIndex); }
};

/// The key columns in key order; only their Nome matters.
class TXMLPKType : public TXMLListaDe<TXMLCampoType>
{
public:
    TXMLPKType(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo)
        : TXMLListaDe(std::move(pDocumento), pNo, "Campo") {}
    TXMLCampoType Campo(int pIndex) const { return Itens(pIndex); }
};

class TXMLUNQType : public TXMLNoDicionario
{
public:
    TXMLUNQType(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo)
        : TXMLNoDicionario(std::move(pDocumento), pNo) {}
    QString Nome() const { return Atributo("Nome"); }
    QString Campos() const { return Atributo("Campos"); }
    void SetNome(const QString &pValor) { SetAtributo("Nome", pValor); }
    void SetCampos(const QString &pValor) { SetAtributo("Campos", pValor); }
};

class TXMLUNQSType : public TXMLListaDe<TXMLUNQType>
{
public:
    TXMLUNQSType(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo)
        : TXMLListaDe(std::move(pDocumento), pNo, "UNQ") {}
    TXMLUNQType UNQ(int pIndex) const { return Itens(pIndex); }
};

class TXMLFKType : public TXMLNoDicionario
{
public:
    TXMLFKType(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo)
        : TXMLNoDicionario(std::move(pDocumento), pNo) {}
    QString Nome() const { return Atributo("Nome"); }
    QString Campos() const { return Atributo("Campos"); }
    QString Tabela() const { return Atributo("Tabela"); }
    QString FKCampos() const { return Atributo("FKCampos"); }
    QString RegraUpdate() const { return Atributo("RegraUpdate"); }
    QString RegraDelete() const { return Atributo("RegraDelete"); }
    QString Ordenacao() const { return Atributo("Ordenacao"); }
    void SetNome(const QString &pValor) { SetAtributo("Nome", pValor); }
    void SetCampos(const QString &pValor) { SetAtributo("Campos", pValor); }
    void SetTabela(const QString &pValor) { SetAtributo("Tabela", pValor); }
    void SetFKCampos(const QString &pValor) { SetAtributo("FKCampos", pValor); }
    void SetRegraUpdate(const QString &pValor) { SetAtributo("RegraUpdate", pValor); }
    void SetRegraDelete(const QString &pValor) { SetAtributo("RegraDelete", pValor); }
    void SetOrdenacao(const QString &pValor) { SetAtributo("Ordenacao", pValor); }
};

class TXMLFKSType : public TXMLListaDe<TXMLFKType>
{
public:
    TXMLFKSType(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo)
        : TXMLListaDe(std::move(pDocumento), pNo, "FK") {}
    TXMLFKType FK(int pIndex) const { return Itens(pIndex); }
};

class TXMLIndiceType : public TXMLNoDicionario
{
public:
    TXMLIndiceType(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo)
        : TXMLNoDicionario(std::move(pDocumento), pNo) {}
    QString Nome() const { return Atributo("Nome"); }
    /// Column names joined by ","; blanks after a comma come back as written.
    QString Campos() const { return Atributo("Campos"); }
    void SetNome(const QString &pValor) { SetAtributo("Nome", pValor); }
    void SetCampos(const QString &pValor) { SetAtributo("Campos", pValor); }
};

class TXMLIndicesType : public TXMLListaDe<TXMLIndiceType>
{
public:
    TXMLIndicesType(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo)
        : TXMLListaDe(std::move(pDocumento), pNo, "Indice") {}
    TXMLIndiceType Indice(int pIndex) const { return Itens(pIndex); }
};

class TXMLTabelaType : public TXMLNoDicionario
{
public:
    TXMLTabelaType(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo)
        : TXMLNoDicionario(std::move(pDocumento), pNo) {}
    QString Nome() const { return Atributo("Nome"); }
    QString Descricao() const { return Atributo("Descricao"); }
    void SetNome(const QString &pValor) { SetAtributo("Nome", pValor); }
    void SetDescricao(const QString &pValor) { SetAtributo("Descricao", pValor); }
    // The first child of each tag; a second Indices, for example, is never read.
    TXMLCamposType Campos() const { return {Documento(), Filho("Campos")}; }
    TXMLPKType PK() const { return {Documento(), Filho("PK")}; }
    TXMLUNQSType UNQS() const { return {Documento(), Filho("UNQS")}; }
    TXMLFKSType FKS() const { return {Documento(), Filho("FKS")}; }
    TXMLIndicesType Indices() const { return {Documento(), Filho("Indices")}; }
};

class TXMLTabelasType : public TXMLListaDe<TXMLTabelaType>
{
public:
    TXMLTabelasType(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo)
        : TXMLListaDe(std::move(pDocumento), pNo, "Tabela") {}
    TXMLTabelaType Tabela(int pIndex) const { return Itens(pIndex); }
};

class TXMLDicionarioDeDadosType : public TXMLNoDicionario
{
public:
    TXMLDicionarioDeDadosType(std::shared_ptr<TDocumentoDicionario> pDocumento, _xmlNode *pNo)
        : TXMLNoDicionario(std::move(pDocumento), pNo) {}
    QString Version() const { return Atributo("Version"); }
    void SetVersion(const QString &pValor) { SetAtributo("Version", pValor); }
    TXMLTabelasType Tabelas() const { return {Documento(), Filho("Tabelas")}; }
};

using IXMLDicionarioDeDadosType = TXMLDicionarioDeDadosType;
using IXMLTabelasType = TXMLTabelasType;
using IXMLTabelaType = TXMLTabelaType;
using IXMLCamposType = TXMLCamposType;
using IXMLCampoType = TXMLCampoType;
using IXMLPKType = TXMLPKType;
using IXMLUNQSType = TXMLUNQSType;
using IXMLUNQType = TXMLUNQType;
using IXMLFKSType = TXMLFKSType;
using IXMLFKType = TXMLFKType;
using IXMLIndicesType = TXMLIndicesType;
using IXMLIndiceType = TXMLIndiceType;

namespace uMetaDataReader {
/// Loads the dictionary file. Throws EBase when it cannot be read, is not well-formed XML or
/// its root is not DicionarioDeDados.
IXMLDicionarioDeDadosType LoadDicionarioDeDados(const QString &FileName);

} // namespace uMetaDataReader
