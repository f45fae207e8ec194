#pragma once
// The notes of the NF-e component: each holds its document, the XML it produced or was given,
// and signs, validates and saves itself through the component.
#include "fiscal/nfe/model/RUDiNFe.Classes.h"
#include "fiscal/nfe/reader/pcnNFeR.h"
#include "fiscal/nfe/writer/pcnNFeW.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QIODevice;
class TRUDiDFe;
class TRUDiNFe;
class TNotasFiscais;

class NotaFiscal
{
public:
    explicit NotaFiscal(TNotasFiscais &AOwner);
    NotaFiscal(const NotaFiscal &) = delete;
    NotaFiscal &operator=(const NotaFiscal &) = delete;

    TNFe &NFe() { return m_nfe; }
    const TNFe &NFe() const { return m_nfe; }
    const QString &XMLOriginal() const { return m_xmlOriginal; }
    /// Stores the text in UTF-8 form; a signed text becomes XMLAssinado too.
    void SetXMLOriginal(const QString &AValue);
    /// The signed text; an unsigned note signs itself first.
    QString XMLAssinado();
    void SetXMLAssinado(const QString &AValue) { m_xmlAssinado = AValue; }
    QString NomeArq;

    bool Confirmada() const;
    bool Processada() const;
    bool Cancelada() const;
    int cStat() const { return m_nfe.procNFe.cStat; }
    QString Msg() const { return m_nfe.procNFe.xMotivo; }
    /// The digits of the access key.
    QString NumID() const;
    const QString &Alertas() const { return m_alertas; }
    const QString &ErroValidacao() const { return m_erroValidacao; }
    const QString &ErroValidacaoCompleto() const { return m_erroValidacaoCompleto; }

    QString GerarXML();
    /// The note in the text (TXT) layout; XMLOriginal still receives the XML.
    QString GerarTXT();
    /// Reads the text into the document; raises what the reader raises.
    bool LerXML(const QString &AXML);
    /// Reads the INI form (text or file name) into the document, with the component's version,
    /// environment and emission type as defaults, and generates the XML. A text the reader
    /// refuses raises and leaves the document as it was.
    bool LerArqIni(const QString &AIniString);
    /// The document in the INI form; raises ERUDiNFeException for an invalid access key.
    QString GerarNFeIni() const;
    void Assinar();
    /// Raises ERUDiNFeException with ErroValidacao (or the complete text) on failure.
    void Validar();
    /// False with ErroValidacao filled when the signature does not hold; raises nothing.
    bool VerificarAssinatura();
    /// Checks the tax authority's rejection rules at the component's clock and settings; false
    /// with ErroRegrasdeNegocios filled when one fails. Changes nothing in the note.
    bool ValidarRegrasdeNegocios();
    const QString &ErroRegrasdeNegocios() const { return m_erroRegrasdeNegocios; }
    QString CalcularNomeArquivoCompleto(QString NomeArquivo = {}, QString PathArquivo = {});
    bool GravarXML(const QString &NomeArquivo = {}, const QString &PathArquivo = {});
    /// Saves the TXT form under the note's file name with the extension ".txt".
    bool GravarTXT(const QString &NomeArquivo = {}, const QString &PathArquivo = {});
    /// XMLOriginal as UTF-8 bytes.
    QByteArray GravarStream();
    void Imprimir();
    void ImprimirPDF();
    void EnviarEmail(const QString &sPara, const QString &sAssunto,
                     const QStringList *sMensagem = nullptr, bool EnviaPDF = true,
                     const QStringList *sCC = nullptr, const QStringList *Anexos = nullptr,
                     const QStringList *sReplyTo = nullptr);

private:
    void configurarEscritor(bool pTXT);
    void gerar(bool pTXT);
    void conferirCNPJDoCertificado();
    /// The NFe group of the signed text (or of the text as loaded); empty with the message when absent.
    QString grupoNFe(QString &pMensagens) const;
    QString mensagemSemDANFE() const;

    TRUDiNFe &m_componente; // not owned
    TNFe m_nfe;
    TNFeW m_nfeW;
    TNFeR m_nfeR;
    QString m_xmlAssinado;
    QString m_xmlOriginal;
    QString m_alertas;
    QString m_erroValidacao;
    QString m_erroValidacaoCompleto;
    QString m_erroRegrasdeNegocios;
};

class TNotasFiscais
{
public:
    /// Raises "AOwner deve ser do tipo TRUDiNFe" for any other component.
    explicit TNotasFiscais(TRUDiDFe &AOwner);
    ~TNotasFiscais();
    TNotasFiscais(const TNotasFiscais &) = delete;
    TNotasFiscais &operator=(const TNotasFiscais &) = delete;

    TRUDiNFe &RUDiNFe() const { return m_componente; }
    NotaFiscal &Add();
    int Count() const { return int(m_notas.size()); }
    /// Raises std::out_of_range outside 0 to Count() - 1.
    NotaFiscal &Items(int Index) { return *m_notas.at(std::size_t(Index)); }
    void Clear() { m_notas.clear(); }
    QString GetNamePath() const;

    void GerarNFe();
    void Assinar();
    void Validar();
    /// Verifies every note; Erros gathers the failures' texts.
    bool VerificarAssinatura(QString &Erros);
    /// Checks every note's rules; Erros gathers each failing note's text once.
    bool ValidarRegrasdeNegocios(QString &Erros);
    bool LoadFromFile(const QString &CaminhoArquivo, bool AGerarNFe = false);
    bool LoadFromStream(QIODevice &AStream, bool AGerarNFe = false);
    bool LoadFromString(const QString &AXMLString, bool AGerarNFe = false);
    /// Adds one note read from the INI form; a text the reader refuses raises and adds none.
    bool LoadFromIni(const QString &AIniString);
    /// The INI form of the first note; empty without notes.
    QString GerarIni() const;
    bool GravarXML(const QString &APathNomeArquivo = {});
    /// Every note's TXT form in one file headed by "NOTA FISCAL|" and the count; false when
    /// there is nothing to save.
    bool GravarTXT(const QString &APathNomeArquivo = {});
    void Imprimir();
    void ImprimirPDF();

private:
    TRUDiNFe &m_componente; // not owned
    std::vector<std::unique_ptr<NotaFiscal>> m_notas;
};
