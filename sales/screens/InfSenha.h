#pragma once
// Lets an operation blocked by a commercial rule go on: by the release password of the register
// parameters, or by a remote release request that a manager approves from another station.
#include <QDialog>
#include <QString>

#include <memory>

class ILiberacaoRemotaFatura;
class QLabel;
class QLineEdit;
class QPushButton;
class TFbConexao;

class TFInfSenha : public QDialog
{
    Q_OBJECT
public:
    /// pConexao is the program's connection, whose open transaction is never ended here; the
    /// invoicing screen may be null (no remote release then).
    TFInfSenha(TFbConexao &pConexao, ILiberacaoRemotaFatura *pFatura, QWidget *pParent = nullptr);
    ~TFInfSenha() override;

    /// Shows modally; answers MVerificaAlcada.
    bool ShowModal2();

    void BtOkClick();
    void BtLiberacaoClick();
    void BtSairClick();

    /// The release reason, set before showing ("01" discount, "05" overdue documents, "06" and
    /// "11" operation, "08" credit limit).
    QString VInfSenha;
    bool MVerificaAlcada = true;

    QLineEdit *Senha;
    QLabel *LbSenha;
    QPushButton *BtOk;
    QPushButton *BtLiberacao;
    QPushButton *BtSair;

    void done(int pResultado) override;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    bool senhaConfere() const;
    void ChecaLibRemota();
    void PValidaSenha();
    /// Records the request on a connection of its own and answers its number.
    int gravaRequisicao(const QString &pDados);

    TFbConexao &m_conexao;
    ILiberacaoRemotaFatura *m_fatura;
    QString m_senhaLib; ///< as stored: a digest, or an older plain value
    bool m_checaPendente = false;
    QString m_requisicaoFeita;
};
